// A batch whose input fails part way (a terminal hang-up, a dropped
// connection) keeps the output of every record it read whole before it, in
// both forms, and says why it stopped.

#include "tests/cli/run_calc.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

// One run of the batch on a terminal that hangs up after `input`. `out` is the whole standard
// output expected; the error text and the status are the same for each case, so the test holds
// them.
struct HangUpCase {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

std::ostream& operator<<(std::ostream& out, const HangUpCase& c)
{
    return out << c.label;
}

const std::string kHeader = "eu,uk,us,warning,error\n";
// The answers to 4/6, 2/1 and 1.5: 1 + 4/6 shows as 1.67, and 100 / (4/6) gives the moneyline
// -150. The warning and error cells stay empty.
const std::string kRows = "EU Odds = 1.67,UK Odds = 2/3,US Odds = -150,,\n"
                          "EU Odds = 3,UK Odds = 2/1,US Odds = 200,,\n"
                          "EU Odds = 1.5,UK Odds = 1/2,US Odds = -200,,\n";
const std::string kLines = "{\"labels\":[\"EU Odds = 1.67\",\"UK Odds = 2/3\",\"US Odds = -150\"],\"warning\":null}\n"
                           "{\"labels\":[\"EU Odds = 3\",\"UK Odds = 2/1\",\"US Odds = 200\"],\"warning\":null}\n"
                           "{\"labels\":[\"EU Odds = 1.5\",\"UK Odds = 1/2\",\"US Odds = -200\"],\"warning\":null}\n";

// The entries copy kHeader, kRows and kLines while the globals are being set up, so this table
// must stay below those strings. In the cut case the last "4/" has no line feed, and only the
// three whole lines are answered.
const HangUpCase kHangUps[] = {
    {"csv rows before the hang-up", {"--separator", ".", "batch", "--csv", "convert"}, "4/6\n2/1\n1.5\n",
     kHeader + kRows},
    {"csv rows before a hang-up on two jobs", {"--separator", ".", "batch", "--jobs", "2", "--csv", "convert"},
     "4/6\n2/1\n1.5\n", kHeader + kRows},
    {"csv row cut by the hang-up is dropped", {"--separator", ".", "batch", "--csv", "convert"}, "4/6\n2/1\n1.5\n4/",
     kHeader + kRows},
    {"json lines before the hang-up", {"--separator", ".", "batch", "convert"}, "[\"4/6\"]\n[\"2/1\"]\n[\"1.5\"]\n",
     kLines},
    {"json lines before a hang-up on two jobs", {"--separator", ".", "batch", "--jobs", "2", "convert"},
     "[\"4/6\"]\n[\"2/1\"]\n[\"1.5\"]\n", kLines},
};

class HangUp : public testing::TestWithParam<HangUpCase> {};

TEST_P(HangUp, KeepsTheRowsReadBeforeIt)
{
    const HangUpCase& c = GetParam();
    Plumbing plumbing;
    plumbing.in_hangs_up = true;
    const CalcRun run = RunCalc(c.args, c.input, {}, plumbing);
    EXPECT_EQ(run.out, c.out);
    // The reason is the system's text for EIO, in English because RunCalc sets LC_ALL=C when the
    // environment given does not set it.
    EXPECT_EQ(run.err, "kestrane-calc: cannot read standard input: Input/output error\n");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Terminal, HangUp, testing::ValuesIn(kHangUps), LabelName());

} // namespace
} // namespace kestrane::test
