// A real football-data sheet as it is (one match a row, sixty-odd columns,
// the closing prices in PSCH, PSCD and PSCA) through `batch --csv --map`: one
// output row per match holding its own cells, and the same figures as
// `batch fair` on the same books.

#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') // the sheet's CRLF; the output's rows end in LF
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The sheet holds no quotes, so its cells are split at each comma.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells(1);
    for (const char c : line) {
        if (c == ',')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

std::size_t Column(const std::vector<std::string>& header, const std::string& name)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name)
            return i;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

TEST(FootballLayout, OneRowPerMatchWithItsCellsAndTheFiguresOfBatchFair)
{
    std::ifstream file(KESTRANE_FOOTBALL_CSV, std::ios::binary);
    const std::string sheet((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(sheet.find('"'), std::string::npos);
    const std::vector<std::string> rows = Lines(sheet);
    ASSERT_GT(rows.size(), 100u);
    const std::vector<std::string> header = Cells(rows[0]);
    const std::size_t home = Column(header, "PSCH");
    const std::size_t draw = Column(header, "PSCD");
    const std::size_t away = Column(header, "PSCA");

    const CalcRun mapped = RunCalc({"--separator", ".", "batch", "--csv", "--map", "odds_1=PSCH,odds_2=PSCD,odds_3=PSCA",
                                    "--set", "method=shin", "fair"},
                                   sheet);
    // Three matches price a side at a whole 2 or 4, which is no moneyline:
    // those rows are refused, naming the price, and their cells kept.
    ASSERT_EQ(mapped.status, 1) << mapped.err;
    const std::vector<std::string> out = Lines(mapped.out);
    ASSERT_EQ(out.size(), rows.size());
    const std::vector<std::string> out_header = Cells(out[0]);
    const std::vector<std::string> results{"fair_probability_1", "fair_probability_2", "fair_probability_3",
                                           "fair_fair_odds_1",   "fair_fair_odds_2",   "fair_fair_odds_3",
                                           "fair_margin",        "fair_parameter",     "fair_error"};
    ASSERT_EQ(out_header.size(), header.size() + results.size());
    EXPECT_EQ(std::vector<std::string>(out_header.begin(), out_header.begin() + header.size()), header);
    EXPECT_EQ(std::vector<std::string>(out_header.begin() + header.size(), out_header.end()), results);

    // The same books as JSON Lines, in the command's own layout.
    std::string lines;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> cells = Cells(rows[r]);
        lines += nlohmann::json({"shin", cells[home], cells[draw], cells[away]}).dump() + "\n";
    }
    const CalcRun plain = RunCalc({"--separator", ".", "batch", "fair"}, lines);
    ASSERT_EQ(plain.status, 1) << plain.err;
    const std::vector<std::string> answers = Lines(plain.out);
    ASSERT_EQ(answers.size(), rows.size() - 1);

    int refused = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        ASSERT_EQ(out[r].substr(0, rows[r].size() + 1), rows[r] + ",") << "the match's own cells, as they were";
        const std::vector<std::string> cells = Cells(out[r]);
        ASSERT_EQ(cells.size(), out_header.size());
        const nlohmann::json answer = nlohmann::json::parse(answers[r - 1]);
        const std::size_t first = header.size();
        if (answer.contains("error") && answer["error"].is_string()) {
            ++refused;
            // The error cell is CSV-quoted and names the sheet's row.
            std::string quoted = "row " + std::to_string(r + 1) + ": " + answer["error"].get<std::string>();
            for (std::size_t at = quoted.find('"'); at != std::string::npos; at = quoted.find('"', at + 2))
                quoted.insert(at, 1, '"');
            EXPECT_EQ(cells[first + 8], '"' + quoted + '"');
            EXPECT_NE(quoted.find(".0 for EU odds"), std::string::npos) << quoted;
            for (std::size_t i = 0; i < 8; ++i)
                EXPECT_EQ(cells[first + i], "");
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(std::stod(cells[first + i]), answer["probabilities"][i].get<double>());
            EXPECT_EQ(std::stod(cells[first + 3 + i]), answer["fair_odds"][i].get<double>());
        }
        EXPECT_EQ(std::stod(cells[first + 6]), answer["margin"].get<double>());
        EXPECT_EQ(std::stod(cells[first + 7]), answer["parameter"].get<double>());
        EXPECT_EQ(cells[first + 8], "");
    }
    EXPECT_EQ(refused, 3);
}

} // namespace
} // namespace kestrane::test

namespace kestrane::test {
namespace {

// Under a German locale a row's numbers all take its comma, the fraction of
// the bankroll as well as the stake beside it.
TEST(DecimalRule, OneRuleInARowUnderAGermanLocale)
{
    if (!LocaleInstalled("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const CalcRun run = RunCalc({"batch", "--csv", "kelly"}, "55;1000;0,5;2,10\n", {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(run.out, "fraction;stake;error\n0,070454545454545464;70,45;\n");
    EXPECT_EQ(run.status, 0);
}

} // namespace
} // namespace kestrane::test
