// `batch --jobs N` writes the same bytes as one job, for every command and
// every form (JSON Lines, CSV, their values), on inputs of many blocks with
// refused records among them; and files and standard input in turn.

#include "tests/cli/run_calc.h"

#include "cli/commands/commands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string and no error.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The command's sample records, as JSON Lines and as CSV rows, repeated
// until they fill several of the batch's 64 KiB blocks.
struct Inputs {
    // Both texts hold the same records in the same order, so the CSV forms are tested on the same
    // data as the JSON Lines forms.
    std::string lines;
    std::string rows;
};

// Turns each JSON array of the command's sample file into one CSV row, then repeats both texts in
// step.
Inputs Repeated(const std::string& command)
{
    const std::string records = ReadFile(std::string(KESTRANE_RECORDS) + "/" + command + ".jsonl");
    std::string rows;
    std::size_t from = 0;
    while (from < records.size()) {
        // Every record has to end in a newline, the last one included, because the next search
        // starts just after the newline found here.
        const std::size_t end = records.find('\n', from);
        const nlohmann::json fields = nlohmann::json::parse(records.substr(from, end - from));
        std::string row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The fields must be JSON strings; get<std::string> throws on a number.
            const std::string text = fields[i].get<std::string>();
            row += (i > 0 ? "," : "");
            // A field is quoted only where it needs it: 2/1 stays as it is, while a,b becomes
            // "a,b" and remains one field.
            row += text.find_first_of(",\"\n\r") == std::string::npos ? text : "\"" + text + "\"";
        }
        rows += row + "\n";
        from = end + 1;
    }
    Inputs inputs;
    // The limit of 196608 bytes is measured on the JSON Lines alone. The rows are repeated as
    // often but are shorter: ["4/6"] takes 8 bytes with its newline and 4/6 takes 4, so they may
    // reach only half of it. The sample file must not be empty, as the text grows by its size.
    while (inputs.lines.size() < 3 * 65536) {
        inputs.lines += records;
        inputs.rows += rows;
    }
    return inputs;
}

class Jobs : public testing::TestWithParam<const cli::Command*> {};

TEST_P(Jobs, SameBytesAsOneJob)
{
    const std::string name(GetParam()->name);
    const Inputs inputs = Repeated(name);
    // "--csv" has to stand first in a form, because the choice of input below looks at the first
    // element only.
    const std::vector<std::vector<std::string>> forms{{}, {"--values"}, {"--csv"}, {"--csv", "--values"}};
    for (const std::vector<std::string>& form : forms) {
        // The test for an empty form comes first, so form[0] is read only where there is one.
        const std::string& input = form.empty() || form[0] != "--csv" ? inputs.lines : inputs.rows;
        const auto run = [&](const std::vector<std::string>& jobs) {
            std::vector<std::string> args{"--separator", ".", "batch"};
            args.insert(args.end(), form.begin(), form.end());
            args.insert(args.end(), jobs.begin(), jobs.end());
            args.push_back(name);
            return RunCalc(args, input);
        };
        const CalcRun one = run({"--jobs", "1"});
        // One job's output must itself be longer than a 64 KiB block; otherwise the comparisons
        // would say nothing about the order in which blocks are written.
        ASSERT_GT(one.out.size(), 65536u) << nlohmann::json(form).dump();
        // The empty entry leaves --jobs out, so the program's own choice of job count is compared
        // as well.
        for (const std::vector<std::string>& jobs : std::vector<std::vector<std::string>>{{"--jobs", "3"}, {}}) {
            const CalcRun many = run(jobs);
            // Compared as a bool, so that a failure prints this short message and not two outputs
            // of more than 64 KiB.
            EXPECT_TRUE(many.out == one.out) << name << " " << nlohmann::json(form).dump() << " "
                                             << nlohmann::json(jobs).dump() << ": the output differs";
            EXPECT_EQ(many.err, one.err);
            EXPECT_EQ(many.status, one.status);
        }
    }
}

// A command added to AllCommands is tested here without further work, but needs a sample file
// under its name. GoogleTest accepts only letters, digits and underscores in these names, and each
// must be unique.
INSTANTIATE_TEST_SUITE_P(Commands, Jobs, testing::ValuesIn(cli::AllCommands()),
                         [](const testing::TestParamInfo<const cli::Command*>& info) {
                             return std::string(info.param->name);
                         });

// A file that lives as long as the object. The name is fixed, so two tests that may run at the
// same time must not use the same one.
struct Scratch {
    std::string path;
    Scratch(const std::string& name, const std::string& text)
        : path(testing::TempDir() + "kestrane-batch-" + name)
    {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before a run reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    ~Scratch() { std::remove(path.c_str()); }
};

const std::string kThree = "{\"labels\":[\"EU Odds = 3\",\"UK Odds = 2/1\",\"US Odds = 200\"],\"warning\":null}\n";
const std::string kTwo = "{\"labels\":[\"EU Odds = 2\",\"UK Odds = 1/1\",\"US Odds = 100\"],\"warning\":null}\n";
// 4/6 is 1 + 0.6667 = 1.67 as a decimal, 2/3 in lowest terms, and −100 / 0.6667 = −150 in US odds.
const std::string kFourSix = "{\"labels\":[\"EU Odds = 1.67\",\"UK Odds = 2/3\",\"US Odds = -150\"],\"warning\":null}\n";

TEST(BatchFiles, ReadInTurnWithStandardInputAsDash)
{
    const Scratch first("first.jsonl", "[\"2/1\"]\n");
    const Scratch second("second.jsonl", "[\"1/1\"]\n");
    const CalcRun run =
        RunCalc({"--separator", ".", "batch", "convert", first.path, "-", second.path}, "[\"4/6\"]\n");
    // Each source holds a different price, so the order of the three lines proves the order of
    // reading.
    EXPECT_EQ(run.out, kThree + kFourSix + kTwo);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(BatchFiles, AnUnreadableFileIsNamedAndTheFilesBeforeKeepTheirOutput)
{
    const Scratch first("kept.jsonl", "[\"2/1\"]\n");
    const Scratch after("after.jsonl", "[\"1/1\"]\n");
    const std::string missing = testing::TempDir() + "kestrane-batch-no-such.jsonl";
    for (const std::string form : {"", "--csv"}) {
        std::vector<std::string> args{"--separator", ".", "batch", "convert", first.path, missing, after.path};
        // Position 3 is just after "batch", so the option comes before the command's name.
        if (!form.empty())
            args.insert(args.begin() + 3, form);
        const CalcRun run = RunCalc(args);
        // The price 1/1 of the third file is missing from both outputs: the run ends at the file
        // it cannot read. With --csv, the first file's JSON text is itself a malformed row and
        // gives an error row.
        if (form.empty())
            EXPECT_EQ(run.out, kThree);
        else
            EXPECT_EQ(run.out, "eu,uk,us,warning,error\n,,,,\"" + first.path + " row 1: malformed CSV: a quote inside "
                                   "an unquoted field, or text after a closing quote\"\n");
        EXPECT_EQ(run.err, "kestrane-calc: cannot read " + missing + ": No such file or directory\n");
        EXPECT_EQ(run.status, 1);
    }
    // A directory has to be reported too, with the system's own reason for it.
    const CalcRun folder = RunCalc({"batch", "convert", "/"});
    EXPECT_EQ(folder.err, "kestrane-calc: cannot read /: Is a directory\n");
    EXPECT_EQ(folder.status, 1);
}

TEST(BatchFiles, SheetsInTurnMakeOneSheet)
{
    const Scratch first("first.csv", "odds\n2/1\n");
    // The second sheet's header is not repeated in the output, yet it counts as row 1 of its
    // sheet, so the refused row is row 2.
    const Scratch second("second.csv", "odds\n2/1,x\n");
    const CalcRun run = RunCalc({"--separator", ".", "batch", "--csv", "convert", first.path, second.path});
    EXPECT_EQ(run.out, "eu,uk,us,warning,error\nEU Odds = 3,UK Odds = 2/1,US Odds = 200,,\n,,,,\"" + second.path
                           + " row 2: too many fields: convert takes at most 1, the row has 2\"\n");
    // One refused row is enough for status 1, though the other row was converted.
    EXPECT_EQ(run.status, 1);

    // Each row error names its own sheet, on one thread or on several.
    const Scratch refused("refused.csv", "odds\n1,2\n");
    // With two jobs the sheets may be worked on side by side; the errors must still come out in
    // the order of the arguments, each with its own path.
    for (const std::string jobs : {"1", "2"}) {
        const CalcRun named =
            RunCalc({"--separator", ".", "batch", "--jobs", jobs, "--csv", "convert", refused.path, second.path});
        EXPECT_EQ(named.out, "eu,uk,us,warning,error\n,,,,\"" + refused.path
                                 + " row 2: too many fields: convert takes at most 1, the row has 2\"\n,,,,\""
                                 + second.path + " row 2: too many fields: convert takes at most 1, the row has 2\"\n")
            << jobs << " jobs";
    }

    // In the user's layout, each sheet starts with the same header.
    const Scratch other("other.csv", "Price\n2/1\n");
    const Scratch same("same.csv", "Price\n1/1\n");
    const CalcRun layout =
        RunCalc({"--separator", ".", "batch", "--csv", "--map", "odds=Price", "convert", other.path, same.path});
    // The sheet's own column comes first and the results follow it, prefixed with the command's
    // name; the shared header is written once.
    EXPECT_EQ(layout.out, "Price,convert_eu,convert_uk,convert_us,convert_warning,convert_error\n"
                          "2/1,EU Odds = 3,UK Odds = 2/1,US Odds = 200,,\n1/1,EU Odds = 2,UK Odds = 1/1,US Odds = 100,,\n");
    EXPECT_EQ(layout.status, 0);
    // Here first.csv comes second, and its header "odds" differs from the "Price" that the first
    // sheet has set.
    const CalcRun differing =
        RunCalc({"--separator", ".", "batch", "--csv", "--map", "odds=Price", "convert", other.path, first.path});
    EXPECT_EQ(differing.err, "kestrane-calc: " + first.path + ": its header is not the first sheet's\n");
    EXPECT_EQ(differing.status, 1);
}

} // namespace
} // namespace kestrane::test
