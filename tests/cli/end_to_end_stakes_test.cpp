// Runs of the calculators that read odds fields: arbitrage, probability, parlay.

#include "tests/support/case_name.h"
#include "tests/cli/end_to_end.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

const Case kArbitrage[] = {
    {"arbitrage plain",
     {"arbitrage", "--outcomes", "2", "2.10", "2.10"},
     "",
     "Stake 1 = 200\nStake 2 = 200\nTotal Wager = 400\nWin Pay 1 = 420\nWin Pay 2 = 420\nSure Profit = 20\n"
     "Profit Colour = green\n",
     kNothing,
     0},
    {"arbitrage multiplier kept to its range",
     {"arbitrage", "--outcomes", "2", "--multiplier", "123456", "2.0", "2.0"},
     "",
     "Stake 1 = 199998\nStake 2 = 199998\nTotal Wager = 399996\nWin Pay 1 = 399996\nWin Pay 2 = 399996\n"
     "Sure Profit = 0\nProfit Colour = red\n",
     kNothing,
     0},
    {"arbitrage rejected entry warns, then no result",
     {"arbitrage", "2.5", "x", "3"},
     "",
     "",
     "x is an invalid value\nExample: +200 or -150\nNo result: the prices of all 3 outcomes must be above 0\n",
     1},
    {"arbitrage stopped part way", {"arbitrage", "--outcomes", "2", "2", "0.0000000000000001"}, "",
     "Stake 1 = 100\n", "The calculation stopped part way: a result is too large\n", 1},
    {"arbitrage outcome count out of range", {"arbitrage", "--outcomes", "5", "2", "2"}, "", "", std::nullopt, 2},
    {"arbitrage more than four odds", {"arbitrage", "1", "2", "3", "4", "5"}, "", "", std::nullopt, 2},
    {"batch arbitrage: fields as in the window, bad counts fail",
     {"batch", "arbitrage"},
     "[\"2\", \"\", \"2.10\", \"2.10\"]\n[\"3\"]\n[]\n[\"5\"]\n[\"2\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\"]\n",
     "{\"warnings\":[],\"emptied\":[],\"writes\":[[\"EditS1\",\"2\"],[\"EditS2\",\"2\"],[\"EditST\",\"4\"],"
     "[\"EditW1\",\"4.2\"],[\"EditW2\",\"4.2\"],[\"EditWT\",\"0.2\"]],\"colour\":\"green\"}\n"
     "{\"warnings\":[],\"emptied\":[],\"writes\":[],\"colour\":null}\n"
     "{\"warnings\":[],\"emptied\":[],\"writes\":[],\"colour\":null}\n"
     "{\"error\":\"the outcome count must be 2, 3 or 4, not \\\"5\\\"\"}\n"
     "{\"error\":\"too many fields: arbitrage takes at most 6, the line has 7\"}\n",
     kNothing,
     1},
};
INSTANTIATE_TEST_SUITE_P(Arbitrage, EndToEnd, testing::ValuesIn(kArbitrage), LabelName());

const Case kProbability[] = {
    {"probability plain",
     {"probability", "--outcomes", "2", "1/2", "+210"},
     "",
     "Margin = -1.08\nProbability 1 (%) = 67.39\nProbability 2 (%) = 32.61\n",
     kNothing,
     0},
    {"probability error box text", {"probability", "--outcomes", "2", "2", "0.000000000000001"}, "", "",
     "Invalid floating point operation.\n", 1},
    {"probability with too few prices", {"probability", "2", "2"}, "", "",
     "No result: the prices of all 3 outcomes must be above 0\n", 1},
    {"batch probability",
     {"batch", "probability"},
     "[\"2\", \"1.90\", \"1.90\"]\n[\"2\", \"2\", \"0.000000000000001\"]\n[\"two\"]\n",
     "{\"warnings\":[],\"emptied\":[],\"writes\":[[\"EditMN\",\"5.26\"],[\"EditP1\",\"50\"],[\"EditP2\",\"50\"]],"
     "\"error\":null}\n"
     "{\"warnings\":[],\"emptied\":[],\"writes\":[],\"error\":\"Invalid floating point operation.\"}\n"
     "{\"error\":\"the outcome count must be 2, 3 or 4, not \\\"two\\\"\"}\n",
     kNothing,
     1},
    {"batch error repeats a text with a NUL character whole",
     {"batch", "probability"},
     "[\"\\u0000 2\"]\n",
     "{\"error\":\"the outcome count must be 2, 3 or 4, not \\\"\\u0000 2\\\"\"}\n",
     kNothing,
     1},
};
INSTANTIATE_TEST_SUITE_P(Probability, EndToEnd, testing::ValuesIn(kProbability), LabelName());

const Case kParlay[] = {
    {"parlay plain", {"parlay", "--wager", "10", "2.5", "4/5", "-150", "+120"}, "", "Win Pay = 165\n", kNothing, 0},
    {"parlay starts with a wager of 0", {"parlay", "2.5"}, "", "Win Pay = 0\n", kNothing, 0},
    {"parlay rejected leg warns and counts as 1",
     {"parlay", "--wager", "20", "2.5", "1/", "0.0"},
     "",
     "Win Pay = 50\n",
     "1/ is an invalid value\nExample: 4/5 or 2/1\n",
     1},
    {"batch parlay",
     {"batch", "parlay"},
     "[\"20\", \"2.5\", \"1/\", \"0.0\"]\n[\"50\"]\n",
     "{\"warnings\":[\"1/ is an invalid value\\rExample: 4/5 or 2/1\"],\"emptied\":[2],\"winpay\":\"50\"}\n"
     "{\"warnings\":[],\"emptied\":[],\"winpay\":\"50\"}\n",
     kNothing,
     0},
};
INSTANTIATE_TEST_SUITE_P(Parlay, EndToEnd, testing::ValuesIn(kParlay), LabelName());

} // namespace
} // namespace kestrane::test
