// The ledger under faults and load: an import killed (SIGKILL) at seeded
// random moments leaves the ledger as it was before the import or as it is
// after it, never between, and still opens; eight processes adding 500 bets
// each at once lose none of them; a full disk is named and costs nothing stored.

#include "tests/cli/run_calc.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kestrane::test {
namespace {

// Starts `argv` with its output thrown away; its process id.
pid_t Start(const std::vector<std::string>& args)
{
    std::vector<std::string> texts = args;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::int64_t BetCount(const std::string& file)
{
    const CalcRun run = RunCalc({"ledger", "--file", file, "stats", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.status == 0 ? nlohmann::json::parse(run.out)["bets"].get<std::int64_t>() : -1;
}

TEST(LedgerDurability, ImportKilledAtAnyMomentLeavesTheLedgerBeforeOrAfter)
{
    TempFolder folder;
    constexpr int kRows = 20000;
    std::string sheet = "date,stake,odds,result,closing,outcome,bookmaker,tags\n";
    for (int i = 0; i < kRows; ++i)
        sheet += "2021-01-" + std::to_string(10 + i % 20) + ",1." + std::to_string(10 + i % 90) + ",2." + std::to_string(i % 10)
                 + (i % 3 == 0 ? "5,won," : "5,lost,") + "2.1 3.3 3.6,1,B365,t" + std::to_string(i % 7) + "\n";
    const std::string sheet_path = folder.File("bets.csv");
    std::ofstream(sheet_path) << sheet;
    const std::string file = folder.File("ledger.sqlite");
    ASSERT_EQ(RunCalc({"ledger", "--file", file, "add", "--date", "2021-01-01", "--stake", "1", "--odds", "2.0"}).status, 0);

    // How long a whole import takes here, so that the kills fall all through it.
    const auto begun = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCalc({"ledger", "--file", folder.File("timing.sqlite"), "import", sheet_path}).status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);

    std::mt19937_64 random(30);
    std::int64_t count = BetCount(file);
    int completed = 0;
    int killed = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const pid_t pid = Start({KESTRANE_CALC, "ledger", "--file", file, "import", sheet_path});
        ASSERT_GT(pid, 0);
        const auto delay = std::uniform_int_distribution<std::int64_t>(0, whole.count() * 11 / 10)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        killed += kill(pid, SIGKILL) == 0;
        const int status = Wait(pid);
        const std::int64_t now = BetCount(file);
        ASSERT_TRUE(now == count || now == count + kRows) << "after a kill " << delay << " us into the import: "
                                                          << now << " bets, " << count << " before";
        completed += now != count;
        EXPECT_TRUE(status == -1 || status == 0);
        count = now;
    }
    EXPECT_GT(killed, 0);
    RecordProperty("imports_completed", completed);
    const CalcRun list = RunCalc({"ledger", "--file", file, "list"});
    EXPECT_EQ(list.status, 0) << list.err;
}

TEST(LedgerDurability, EightProcessesAddingAtOnceLoseNothing)
{
    TempFolder folder;
    const std::string file = folder.File("ledger.sqlite");
    constexpr int kWriters = 8;
    constexpr int kEach = 500;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const std::string script = "i=0; while [ $i -lt " + std::to_string(kEach) + " ]; do \"$0\" ledger --file \"$1\" add"
                                   " --date 2021-01-02 --stake 1 --odds 2.0 --result won --note w" + std::to_string(w)
                                   + "-$i || exit 1; i=$((i+1)); done";
        writers.push_back(Start({"/bin/sh", "-c", script, KESTRANE_CALC, file}));
        ASSERT_GT(writers.back(), 0);
    }
    for (const pid_t pid : writers)
        EXPECT_EQ(Wait(pid), 0);
    const CalcRun list = RunCalc({"ledger", "--file", file, "list", "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    std::set<std::string> notes;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        notes.insert(nlohmann::json::parse(line)["note"].get<std::string>());
    EXPECT_EQ(notes.size(), static_cast<std::size_t>(kWriters * kEach));
    EXPECT_EQ(BetCount(file), kWriters * kEach);
}

// A file system of its own, 256 KiB, for as long as the test runs; where
// mounting one is not allowed (no root, no capability), none.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& at)
        : at_(at)
    {
        mounted_ = std::system(("mount -t tmpfs -o size=256k tmpfs '" + at_ + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            std::system(("umount '" + at_ + "'").c_str());
    }
    bool mounted() const { return mounted_; }

private:
    std::string at_;
    bool mounted_ = false;
};

TEST(LedgerDurability, FullDiskIsNamedAndKeepsWhatWasStored)
{
    TempFolder folder;
    const SmallDisk disk(folder.path());
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const std::string file = folder.File("ledger.sqlite");
    ASSERT_EQ(RunCalc({"ledger", "--file", file, "add", "--date", "2021-01-01", "--stake", "1", "--odds", "2.0"}).status, 0);
    std::string sheet = "date,stake,odds,result,note\n";
    for (int i = 0; i < 5000; ++i)
        sheet += "2021-01-02,1,2.0,won,a note long enough to fill the disk soon " + std::to_string(i) + "\n";
    const CalcRun run = RunCalc({"ledger", "--file", file, "import", "-"}, sheet);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("database or disk is full"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was imported"), std::string::npos) << run.err;
    EXPECT_EQ(BetCount(file), 1);
}

} // namespace
} // namespace kestrane::test
