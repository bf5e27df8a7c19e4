#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kestrane::test {
namespace {

std::string TempPath(const char* role)
{
    static int counter = 0;
    return testing::TempDir() + "kestrane-calc-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-"
           + role;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

CalcRun RunCalc(const std::vector<std::string>& args, const std::string& input,
                const std::vector<std::string>& environment)
{
    // Files rather than pipes: a run may read and write megabytes, and files
    // cannot fill up and stall it.
    const std::string in_path = TempPath("in");
    const std::string out_path = TempPath("out");
    const std::string err_path = TempPath("err");
    std::ofstream(in_path, std::ios::binary) << input;

    std::vector<std::string> env_texts;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("LC_ALL=", 0) != 0)
            env_texts.emplace_back(*e);
    }
    env_texts.insert(env_texts.end(), environment.begin(), environment.end());
    if (std::none_of(environment.begin(), environment.end(),
                     [](const std::string& e) { return e.rfind("LC_ALL=", 0) == 0; }))
        env_texts.emplace_back("LC_ALL=C");
    std::vector<char*> env;
    for (std::string& text : env_texts)
        env.push_back(text.data());
    env.push_back(nullptr);

    std::vector<std::string> argv_texts{KESTRANE_CALC};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argv_texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + KESTRANE_CALC);

    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    CalcRun run;
    run.out = ReadAll(out_path);
    run.err = ReadAll(err_path);
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    std::remove(in_path.c_str());
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return run;
}

bool LocaleInstalled(const char* name)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, previous.c_str());
    return installed;
}

} // namespace kestrane::test
