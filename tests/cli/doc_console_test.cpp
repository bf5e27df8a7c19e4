// The worked examples of docs/kestrane-calc.md that stand in `console`
// blocks, run as written: each "$ " line through the shell, with
// kestrane-calc found on the PATH, must print exactly the lines under it.

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

struct ConsoleExample {
    std::string label; // the command line, for the test's name
    std::string command;
    std::string output;
};

void PrintTo(const ConsoleExample& example, std::ostream* out)
{
    *out << example.command;
}

std::vector<ConsoleExample> ReadConsoleExamples()
{
    std::ifstream doc(KESTRANE_DOCS);
    std::vector<ConsoleExample> examples;
    std::set<std::string> labels;
    bool in_console = false;
    std::string line;
    while (std::getline(doc, line)) {
        if (!in_console) {
            in_console = line == "```console";
            continue;
        }
        if (line == "```") {
            in_console = false;
        } else if (line.rfind("$ ", 0) == 0) {
            ConsoleExample example{line.substr(2), line.substr(2), ""};
            // "kestrane-calc --separator . stakes ..." is named "stakes ...".
            const std::size_t name = example.label.find(" --separator ");
            if (name != std::string::npos)
                example.label = example.label.substr(name + 15);
            if (const std::size_t pipe = example.label.find("| "); pipe != std::string::npos)
                example.label = example.label.substr(pipe + 2);
            if (const std::size_t redirect = example.label.find(" 2>&1"); redirect != std::string::npos)
                example.label.erase(redirect, 5);
            // Whole words, few enough that CTest's line, which pads every name
            // to the longest, fits a terminal.
            while (CaseName(example.label).size() > 40 && example.label.find(' ') != std::string::npos)
                example.label.erase(example.label.rfind(' '));
            while (!labels.insert(example.label).second)
                example.label += " again";
            examples.push_back(example);
        } else if (!examples.empty()) {
            examples.back().output += line + "\n";
        }
    }
    return examples;
}

std::string RunShell(const std::string& command)
{
    const std::string bin = std::filesystem::path(KESTRANE_CALC).parent_path().string();
    const std::string line = "PATH='" + bin + "':\"$PATH\" LC_ALL=C; " + command;
    std::string out;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

class DocConsole : public testing::TestWithParam<ConsoleExample> {};

TEST_P(DocConsole, PrintsAsDocumented)
{
    EXPECT_EQ(RunShell(GetParam().command), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Examples, DocConsole, testing::ValuesIn(ReadConsoleExamples()), LabelName());

// The examples are there to be run: a docs file without any would pass unseen.
TEST(DocConsoleFile, HoldsExamples)
{
    EXPECT_FALSE(ReadConsoleExamples().empty()) << KESTRANE_DOCS;
}

} // namespace
} // namespace kestrane::test
