// The sheets of docs/kestrane-calc.md run exactly as written there: each
// "`name.csv`:" block is a sheet, and each "`kestrane-calc ARGS < name.csv`:"
// block is what those arguments print for the sheet last shown under that name.

#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

struct DocRun {
    int line = 0; // where the command stands in the document
    std::vector<std::string> args;
    std::string sheet;
    std::string out;
};

// Whether a ```csv block follows line `i`, with only blank lines between.
bool BlockFollows(const std::vector<std::string>& lines, std::size_t i)
{
    for (++i; i < lines.size() && lines[i].empty(); ++i) {
    }
    return i < lines.size() && lines[i] == "```csv";
}

// The text of the ```csv block that follows line `i`; i ends past it.
std::string Block(const std::vector<std::string>& lines, std::size_t& i)
{
    while (i < lines.size() && lines[i] != "```csv")
        ++i;
    std::string text;
    for (++i; i < lines.size() && lines[i] != "```"; ++i)
        text += lines[i] + "\n";
    return text;
}

std::vector<DocRun> DocRuns()
{
    std::ifstream doc(KESTRANE_DOCS);
    std::vector<std::string> lines;
    for (std::string line; std::getline(doc, line);)
        lines.push_back(line);

    static const std::string kCalc = "`kestrane-calc ";
    std::map<std::string, std::string> sheets;
    std::vector<DocRun> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 3 || line.front() != '`' || line.substr(line.size() - 2) != "`:" || !BlockFollows(lines, i))
            continue;
        const std::string quoted = line.substr(1, line.size() - 3);
        if (line.rfind(kCalc, 0) != 0) {
            sheets[quoted] = Block(lines, i);
            continue;
        }
        DocRun run;
        run.line = static_cast<int>(i + 1);
        std::istringstream words(quoted.substr(kCalc.size() - 1));
        for (std::string word; words >> word && word != "<";)
            run.args.push_back(word);
        std::string name;
        words >> name;
        run.sheet = sheets.at(name);
        run.out = Block(lines, i);
        runs.push_back(run);
    }
    return runs;
}

TEST(CsvDocExamples, EachSheetGivesTheSheetShown)
{
    const std::vector<DocRun> runs = DocRuns();
    ASSERT_GE(runs.size(), 11u) << "the CSV examples of " << KESTRANE_DOCS;
    for (const DocRun& run : runs) {
        const CalcRun calc = RunCalc(run.args, run.sheet);
        EXPECT_EQ(calc.out, run.out) << KESTRANE_DOCS << ":" << run.line;
        const bool row_error =
            calc.out.find(",row ") != std::string::npos || calc.out.find(",\"row ") != std::string::npos;
        EXPECT_EQ(calc.status, row_error ? 1 : 0) << KESTRANE_DOCS << ":" << run.line << calc.err;
    }
}

} // namespace
} // namespace kestrane::test
