// Runs of settle and rule4: the plain form with its options, batch lines and
// CSV rows, bad slips that cost nothing else, and random slips of every type
// through `batch settle` against a second, plainly written settlement.

#include "tests/cli/end_to_end.h"
#include "tests/cli/run_calc.h"
#include "tests/settle/settlemodel.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrane::test {
namespace {

const Case kSettle[] = {
    {"settle trixie of three 5/1 winners",
     {"settle", "trixie", "--stake", "10", "5/1 won", "5/1 won", "5/1 won"},
     "",
     "Lines = 4\nTotal Stake = 40\nReturns = 3240\nMaximum Returns = 3240\nProfit = 3200\n",
     kNothing,
     0},
    {"settle patent with a void and an open leg, working",
     {"settle", "patent", "--stake", "1", "--working", "1/1 won", "2/1 void", "3/1 open"},
     "",
     "Line 1: legs 1, win, stake 1, return 2, exact 2\n"
     "Line 2: legs 2, win, stake 1, return 1, exact 1\n"
     "Line 3: legs 3, win, stake 1, open: at most 4, exact 4\n"
     "Line 4: legs 1+2, win, stake 1, return 2, exact 2\n"
     "Line 5: legs 1+3, win, stake 1, open: at most 8, exact 8\n"
     "Line 6: legs 2+3, win, stake 1, open: at most 4, exact 4\n"
     "Line 7: legs 1+2+3, win, stake 1, open: at most 8, exact 8\n"
     "Lines = 7\nTotal Stake = 7\nReturns = 5\nMaximum Returns = 29\nProfit = -2\n"
     "Exact Returns = 5\nExact Maximum Returns = 29\n",
     kNothing,
     0},
    {"settle each way dead heat for third",
     {"settle", "singles", "--stake", "20", "--each-way", "1/4:3", "16/1 placed pos=3 dh=2"},
     "",
     "Lines = 1\nTotal Stake = 40\nReturns = 50\nMaximum Returns = 50\nProfit = 10\n",
     kNothing,
     0},
    {"settle acca of a winner and two line bets settled from their scores",
     {"settle", "acca", "--stake", "10", "2.0 won", "1.9 ah=-0.75 score=2-1", "2.1 under=2.25 score=1-1"},
     "",
     "Lines = 1\nTotal Stake = 10\nReturns = 44.95\nMaximum Returns = 44.95\nProfit = 34.95\n",
     kNothing,
     0},
    {"batch settle line bets in singles and a yankee",
     {"batch", "settle"},
     "[\"singles\",\"10\",\"\",\"1.94 ah=-0.25 score=1-1\",\"1.9 over=2.25 half-lost\",\"2.07 push\"]\n"
     "[\"yankee\",\"1\",\"\",\"2.0 won\",\"1.94 ah=-0.75 score=2-1\",\"2.07 over=2.5 score=3-3\","
     "\"1.83 under=2.25 score=1-1\"]\n",
     "{\"lines\":3,\"stake\":\"30\",\"returns\":\"20\",\"max_returns\":\"20\",\"profit\":\"-10\",\"error\":null}\n"
     "{\"lines\":11,\"stake\":\"11\",\"returns\":\"46.98\",\"max_returns\":\"46.98\",\"profit\":\"35.98\","
     "\"error\":null}\n",
     kNothing,
     0},
    {"settle terms auto for a handicap of 16 pay four places",
     {"settle", "singles", "--stake", "10", "--terms", "auto", "--runners", "16", "--handicap", "16/1 placed pos=4"},
     "",
     "Lines = 1\nTotal Stake = 20\nReturns = 50\nMaximum Returns = 50\nProfit = 30\n",
     kNothing,
     0},
    {"settle terms auto for 4 runners is win only",
     {"settle", "singles", "--stake", "10", "--terms", "auto", "--runners", "4", "5/1 won"},
     "",
     "Lines = 1\nTotal Stake = 10\nReturns = 60\nMaximum Returns = 60\nProfit = 50\n",
     kNothing,
     0},
    {"settle rounded to the nearest cent, exact in the working",
     {"settle", "singles", "--stake", "1", "--round", "nearest", "--working", "2/3 won"},
     "",
     "Line 1: legs 1, win, stake 1, return 1.67, exact 5/3\n"
     "Lines = 1\nTotal Stake = 1\nReturns = 1.67\nMaximum Returns = 1.67\nProfit = 0.67\n"
     "Exact Returns = 5/3\nExact Maximum Returns = 5/3\n",
     kNothing,
     0},
    {"settle with the comma separator",
     {"--separator", ",", "settle", "singles", "--stake", "0,50", "1,91 won"},
     "",
     "Lines = 1\nTotal Stake = 0,5\nReturns = 0,95\nMaximum Returns = 0,95\nProfit = 0,45\n",
     kNothing,
     0},
    {"settle wrong leg count says how many", {"settle", "yankee", "--stake", "1", "1/1 won"}, "", "",
     "kestrane-calc: a yankee takes 4 legs, not 1\n", 1},
    {"settle unreadable leg is named", {"settle", "singles", "--stake", "1", "5/1 wn"}, "", "",
     "kestrane-calc: leg 1 \"5/1 wn\": \"wn\" is not a result (won, placed, lost, void, open, half-won, push or half-lost)\n", 1},
    {"settle without a stake", {"settle", "singles", "5/1 won"}, "", "", std::nullopt, 2},
    {"settle placed where one place is paid pays no place part",
     {"settle", "singles", "--stake", "10", "--each-way", "1/5:1", "8/1 placed"},
     "",
     "Lines = 1\nTotal Stake = 20\nReturns = 0\nMaximum Returns = 0\nProfit = -20\n",
     kNothing,
     0},
    {"settle each-way yankee counts a leg placed beyond the places 0",
     {"settle", "yankee", "--stake", "1", "--each-way", "1/5:3", "4/1 placed pos=4", "1/1 won", "1/1 won", "1/1 won"},
     "",
     "Lines = 11\nTotal Stake = 22\nReturns = 26.04\nMaximum Returns = 26.04\nProfit = 4.04\n",
     kNothing,
     0},
    {"settle each way and terms auto together is a usage error",
     {"settle", "singles", "--stake", "10", "--each-way", "1/4:3", "--terms", "auto", "--runners", "8", "5/1 won"},
     "", "", "--each-way excludes --terms\nRun with --help for more information.\n", 2},
    {"settle runners without terms auto is a usage error",
     {"settle", "singles", "--stake", "10", "--runners", "8", "5/1 won"}, "", "",
     "--runners requires --terms\nRun with --help for more information.\n", 2},
    {"settle handicap without terms auto is a usage error",
     {"settle", "singles", "--stake", "10", "--each-way", "1/5:3", "--handicap", "5/1 won"}, "", "",
     "--handicap requires --terms\nRun with --help for more information.\n", 2},
    {"settle runners 0 refused", {"settle", "singles", "--stake", "1", "--terms", "auto", "--runners", "0", "5/1 won"},
     "", "", "kestrane-calc: the terms by field size need the runners, 1 to 999, not \"0\"\n", 1},
    {"settle stake of 0 refused", {"settle", "singles", "--stake", "0.00", "5/1 won"}, "", "",
     "kestrane-calc: the unit stake \"0.00\" is not above 0\n", 1},
    {"settle stake beyond the most says the limit", {"settle", "singles", "--stake", "20000000000000", "5/1 won"},
     "", "",
     "kestrane-calc: the unit stake \"20000000000000\" is above the largest amount, 10000000000000.00\n", 1},
    {"batch settle yes-or-no fields in any case, the rest refused",
     {"batch", "settle"},
     "[\"singles\",\"10\",\"auto\",\"5/1 placed pos=3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"12\",\"TRUE\"]\n"
     "[\"singles\",\"10\",\"auto\",\"5/1 placed pos=3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"12\",\"0\"]\n"
     "[\"singles\",\"10\",\"auto\",\"5/1 placed pos=3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"12\",\"Y\"]\n"
     "[\"singles\",\"10\",\"\",\"5/1 won\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"maybe\"]\n",
     "{\"lines\":1,\"stake\":\"20\",\"returns\":\"22.5\",\"max_returns\":\"22.5\",\"profit\":\"2.5\",\"error\":null}\n"
     "{\"lines\":1,\"stake\":\"20\",\"returns\":\"20\",\"max_returns\":\"20\",\"profit\":\"0\",\"error\":null}\n"
     "{\"error\":\"the handicap \\\"Y\\\" is not yes or no (yes, no, true, false, 1 or 0, in any letter case)\"}\n"
     "{\"error\":\"the working \\\"maybe\\\" is not yes or no (yes, no, true, false, 1 or 0, in any letter case)\"}\n",
     kNothing,
     1},
    {"batch values settle refuses an unreadable working",
     {"batch", "--values", "settle"},
     "[\"singles\",\"10\",\"\",\"5/1 won\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"maybe\"]\n",
     "{\"error\":\"the working \\\"maybe\\\" is not yes or no (yes, no, true, false, 1 or 0, in any letter case)\"}\n",
     kNothing,
     1},
    {"batch settle runners without terms auto refused",
     {"batch", "settle"},
     "[\"singles\",\"10\",\"1/5:3\",\"5/1 won\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"8\"]\n",
     "{\"error\":\"the runners are for the terms by field size (auto), not for terms \\\"1/5:3\\\"\"}\n",
     kNothing,
     1},
    {"settle round other than down or nearest", {"settle", "singles", "--stake", "1", "--round", "up", "2/1 won"},
     "", "", std::nullopt, 2},
    {"batch settle: a bad slip loses nothing else",
     {"batch", "settle"},
     "[\"trixie\",\"10\",\"\",\"5/1 won\",\"5/1 won\",\"5/1 won\"]\n"
     "[\"singles\",\"1\",\"\",\"5/1 won dh=0\"]\n"
     "[\"singles\",\"1\",\"\",\"5/1 won r4=95\"]\n"
     "[\"singles\",\"1\",\"1/5:3\",\"5/1 half-won\"]\n"
     "[\"yankee\",\"1\",\"\",\"1/1 won\"]\n"
     "[\"singles\",\"15\",\"1/5:3\",\"9/2 placed\"]\n",
     "{\"lines\":4,\"stake\":\"40\",\"returns\":\"3240\",\"max_returns\":\"3240\",\"profit\":\"3200\","
     "\"error\":null}\n"
     "{\"error\":\"leg 1 \\\"5/1 won dh=0\\\": dh=0: a dead heat is of 1 to 99 runners\"}\n"
     "{\"error\":\"leg 1 \\\"5/1 won r4=95\\\": r4=95: Rule 4 takes 0 to 90 pence\"}\n"
     "{\"error\":\"leg 1: half-won settles win only, not each way\"}\n"
     "{\"error\":\"a yankee takes 4 legs, not 1\"}\n"
     "{\"lines\":1,\"stake\":\"30\",\"returns\":\"28.5\",\"max_returns\":\"28.5\",\"profit\":\"-1.5\","
     "\"error\":null}\n",
     kNothing,
     1},
    {"batch settle repeats a leg with a NUL character whole",
     {"batch", "settle"},
     "[\"singles\",\"1\",\"\",\"\\u0000 won\"]\n",
     "{\"error\":\"leg 1 \\\"\\u0000 won\\\": the price \\\"\\u0000\\\": not a price (as 5/1, 6.0 or +500)\"}\n",
     kNothing,
     1},
    {"batch csv settle: columns bet, stake, terms, legs",
     {"--separator", ".", "batch", "--csv", "settle"},
     "bet,stake,terms,leg_1,leg_2,leg_3\npatent,1,,1/1 won,2/1 void,3/1 open\nheinz,1,,1/1 won\n",
     "lines,stake,returns,max_returns,profit,error\n7,7,5,29,-2,\n,,,,,\"row 3: a heinz takes 6 legs, not 1\"\n",
     kNothing,
     1},
    {"rule4 of two runners withdrawn together", {"rule4", "3/1", "3.25"}, "",
     "Runner 1 at 3/1 = 25p\nRunner 2 at 3.25 = 30p\nDeduction = 55p (r4=55)\n", kNothing, 0},
    {"rule4 prices trimmed of blanks at either end alike", {"rule4", " 3/1", "3.25 "}, "",
     "Runner 1 at 3/1 = 25p\nRunner 2 at 3.25 = 30p\nDeduction = 55p (r4=55)\n", kNothing, 0},
    {"settle stake with a thousands point under a comma separator refused",
     {"--separator", ",", "settle", "singles", "--stake", "1.000", "5/1 won"}, "", "",
     "kestrane-calc: the unit stake \"1.000\" may hold a thousands separator: write the amount with ',' as its "
     "decimal mark and no thousands separator\n",
     1},
    {"settle stake trimmed of blanks at either end alike", {"settle", "singles", "--stake", "10 ", "5/1 won"}, "",
     "Lines = 1\nTotal Stake = 10\nReturns = 60\nMaximum Returns = 60\nProfit = 50\n", kNothing, 0},
    {"rule4 capped at 90p", {"rule4", "1/1", "1/1", "1/1"}, "", "Runner 1 at 1/1 = 45p\nRunner 2 at 1/1 = 45p\n"
     "Runner 3 at 1/1 = 45p\nDeduction = 90p (r4=90)\n", kNothing, 0},
    {"batch rule4", {"batch", "rule4"}, "[\"3/1\"]\n[\"x\"]\n",
     "{\"deductions\":[25],\"deduction\":25,\"error\":null}\n{\"error\":\"price 1 \\\"x\\\" is not a price above 1\"}\n",
     kNothing, 1},
};
INSTANTIATE_TEST_SUITE_P(Settle, EndToEnd, testing::ValuesIn(kSettle), LabelName());

// Random slips of every type in one batch, each output line against the model.
TEST(BatchSettleProperty, AgreesWithTheModelToTheCent)
{
    constexpr int kSlips = 2000;
    std::mt19937_64 random(1216);
    std::vector<ModelSlip> slips;
    std::string input;
    for (int n = 0; n < kSlips; ++n) {
        slips.push_back(RandomSlip(random));
        input += BatchLine(slips.back()) + "\n";
    }
    const CalcRun run = RunCalc({"--separator", ".", "batch", "settle"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    for (const ModelSlip& slip : slips) {
        ASSERT_TRUE(std::getline(lines, line));
        const ModelSettlement expected = ModelSettle(slip);
        EXPECT_EQ(line, "{\"lines\":" + std::to_string(expected.lines) + ",\"stake\":\""
                            + ModelMoneyText(expected.stake_cents) + "\",\"returns\":\""
                            + ModelMoneyText(expected.returns_cents) + "\",\"max_returns\":\""
                            + ModelMoneyText(expected.max_returns_cents) + "\",\"profit\":\""
                            + ModelMoneyText(expected.returns_cents - expected.stake_cents) + "\",\"error\":null}")
            << BatchLine(slip);
    }
}

} // namespace
} // namespace kestrane::test
