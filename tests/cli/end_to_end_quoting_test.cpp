// A long bad input gives a short message: every message that quotes what was
// typed shows its start, "…" and its length, so that a pasted megabyte does
// not come back as a megabyte of error text.

#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane::test {
namespace {

// A message line with a screenful of the text and the words around it.
constexpr std::size_t kMostLine = 600;

struct LongInput {
    const char* name;
    std::vector<std::string> args; // the command, "LONG" where the long text goes
    std::string long_start;        // what the long text starts with; 'x' fills the rest
};

std::ostream& operator<<(std::ostream& out, const LongInput& c)
{
    return out << c.name;
}

const LongInput kLongInputs[] = {
    {"settle_leg", {"settle", "singles", "--stake", "10", "LONG"}, "8/1 won r4="},
    {"settle_price", {"settle", "singles", "--stake", "10", "LONG"}, "8/"},
    {"settle_bet_type", {"settle", "LONG", "--stake", "10", "2.0"}, "yan"},
    {"settle_stake", {"settle", "singles", "--stake", "LONG", "2.0"}, "10"},
    {"lay_stake", {"lay", "LONG", "3.0", "3.1"}, "1"},
    {"lay_odds", {"lay", "10", "LONG", "3.1"}, "3"},
    {"lay_commission", {"lay", "--commission", "LONG", "10", "3.0", "3.1"}, "5"},
    {"hedge_current", {"hedge", "10", "3.0", "LONG"}, "2/"},
    {"ladder_price", {"ladder", "LONG"}, "2."},
    {"ladder_ticks", {"ladder", "--ticks", "LONG", "2.0"}, "3"},
    {"fair_price", {"fair", "2.0", "LONG"}, "1/"},
    {"stakes_price", {"stakes", "--total", "100", "2.0", "LONG"}, "1/"},
    {"parser_choice", {"lay", "--kind", "LONG", "10", "3.0", "3.1"}, "sn"},
    {"formats_from", {"formats", "--from", "hk", "LONG"}, "0."},
};

std::vector<std::string> WithLong(const std::vector<std::string>& args, const std::string& text)
{
    std::vector<std::string> filled{"--separator", "."};
    for (const std::string& arg : args)
        filled.push_back(arg == "LONG" ? text : arg);
    return filled;
}

class LongInputTest : public testing::TestWithParam<LongInput> {};

// 100,000 characters: one argument can hold it (a 5 MB one cannot).
TEST_P(LongInputTest, IsQuotedByItsStartAndLength)
{
    const LongInput& c = GetParam();
    std::string text = c.long_start;
    text.resize(100000, 'x');
    const CalcRun run = RunCalc(WithLong(c.args, text));
    EXPECT_NE(run.status, 0);
    EXPECT_LT(run.err.size(), kMostLine) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("\"" + c.long_start + "xxx"), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("x…\" (100000 characters)"), std::string::npos) << run.err.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Commands, LongInputTest, testing::ValuesIn(kLongInputs),
                         [](const testing::TestParamInfo<LongInput>& info) { return std::string(info.param.name); });

// Five megabytes of one leg on standard input: one short error line.
TEST(LongInput, FiveMegabyteLegInABatchGivesAShortLine)
{
    const std::string leg = "8/1 " + std::string(5'000'000, 'x');
    const CalcRun json = RunCalc({"--separator", ".", "batch", "settle"}, "[\"singles\", \"10\", \"" + leg + "\"]\n");
    EXPECT_EQ(json.status, 1);
    EXPECT_LT(json.out.size(), kMostLine) << json.out.substr(0, 2000);
    EXPECT_NE(json.out.find("(5000004 characters)"), std::string::npos) << json.out.substr(0, 2000);

    const CalcRun csv = RunCalc({"--separator", ".", "batch", "--csv", "lay"}, "back_stake,back_odds\n10," + leg + "\n");
    EXPECT_EQ(csv.status, 1);
    EXPECT_LT(csv.out.size(), kMostLine + 5'000'004) << "the row keeps its input cells";
    const std::string error = csv.out.substr(csv.out.rfind(',') + 1);
    EXPECT_LT(error.size(), kMostLine) << error.substr(0, 2000);
}

// A text of many-byte characters is cut between characters and counted in them.
TEST(LongInput, IsCutBetweenCharactersAndCountedInThem)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "é";
    const CalcRun run = RunCalc({"--separator", ".", "lay", "--kind", text, "10", "3.0", "3.1"});
    EXPECT_EQ(run.status, 2);
    std::string start;
    for (int i = 0; i < 200; ++i)
        start += "é";
    EXPECT_NE(run.err.find("\"" + start + "…\" (1000 characters)"), std::string::npos) << run.err;
}

} // namespace
} // namespace kestrane::test
