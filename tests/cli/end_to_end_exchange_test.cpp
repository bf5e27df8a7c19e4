// lay, hedge and ladder run as a user or script runs them: the best cent and
// its profits in the house's money texts, the commission and free bets, the
// hedge either way round, ladder prices, and errors that name the bad input.

#include "tests/support/case_name.h"
#include "tests/cli/end_to_end.h"

namespace kestrane::test {
namespace {

const Case kExchange[] = {
    {"lay against a qualifying bet",
     {"--separator", ".", "lay", "10", "8.8", "7.8"},
     "",
     "Lay Stake = 11.28\nLiability = 76.70\nProfit if Back Wins = 1.30\nProfit if Lay Wins = 1.28\n",
     kNothing,
     0},
    {"lay against a free bet with commission",
     {"--separator", ".", "lay", "--commission", "5", "--kind", "snr", "10", "5.0", "5.5"},
     "",
     "Lay Stake = 7.34\nLiability = 33.03\nProfit if Back Wins = 6.97\nProfit if Lay Wins = 6.97\n"
     "Free Bet Kept (%) = 69.70\n",
     kNothing,
     0},
    {"lay in the comma separator",
     {"--separator", ",", "lay", "--commission", "2,5", "10,50", "4/6", "1,7"},
     "",
     // 4/6 is 5/3 exactly: the back bet's -0,315 goes to the even cent.
     "Lay Stake = 10,45\nLiability = 7,32\nProfit if Back Wins = -0,32\nProfit if Lay Wins = -0,31\n",
     kNothing,
     0},
    {"lay at 1 + commission says why",
     {"--separator", ".", "lay", "--commission", "5", "10", "3.0", "1.05"},
     "",
     "",
     "kestrane-calc: the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000\n",
     1},
    {"lay of an unknown kind is a usage error", {"lay", "--kind", "free", "10", "3.0", "3.0"}, "", std::nullopt,
     std::nullopt, 2},
    {"batch lay: each kind, and bad records named",
     {"--separator", ".", "batch", "lay"},
     "[\"10\", \"8.8\", \"7.8\"]\n"
     "[\"10\", \"4.0\", \"4.0\", \"0\", \"sr\"]\n"
     "[\"10\", \"3.0\", \"3.0\", \"100.5\"]\n"
     "[\"10\", \"3.0\", \"3.0\", \"5\", \"free\"]\n"
     "[\"10.001\", \"3.0\", \"3.0\"]\n",
     "{\"lay_stake\":\"11.28\",\"liability\":\"76.70\",\"if_back_wins\":\"1.30\",\"if_lay_wins\":\"1.28\","
     "\"kept\":null,\"error\":null}\n"
     "{\"lay_stake\":\"10.00\",\"liability\":\"30.00\",\"if_back_wins\":\"10.00\",\"if_lay_wins\":\"10.00\","
     "\"kept\":\"100.00\",\"error\":null}\n"
     "{\"error\":\"the commission must lie from 0 to 100 %\"}\n"
     "{\"error\":\"the kind \\\"free\\\" is not qualifying, snr or sr\"}\n"
     "{\"error\":\"the back stake \\\"10.001\\\" is not an amount in whole cents\"}\n",
     kNothing,
     1},
    {"hedge the public example",
     {"--separator", ".", "hedge", "10", "8.8", "7.8"},
     "",
     "Lay Stake = 11.28\nLiability = 76.70\nProfit if it Wins = 1.30\nProfit if it Loses = 1.28\n",
     kNothing,
     0},
    {"hedge an open lay by a back",
     {"--separator", ".", "hedge", "--open", "lay", "10", "2.0", "3.0"},
     "",
     "Back Stake = 6.67\nLiability = 6.67\nProfit if it Wins = 3.33\nProfit if it Loses = 3.34\n",
     kNothing,
     0},
    {"hedge both on the exchange",
     {"--separator", ".", "hedge", "--commission", "5", "--both-on-exchange", "10", "3.0", "2.0"},
     "",
     "Lay Stake = 15.00\nLiability = 15.00\nProfit if it Wins = 4.75\nProfit if it Loses = 4.75\n",
     kNothing,
     0},
    {"batch hedge: both venues, and bad records named",
     {"--separator", ".", "batch", "hedge"},
     "[\"back\", \"10\", \"3.0\", \"2.0\", \"5\", \"bookmaker\"]\n"
     "[\"back\", \"10\", \"3.0\", \"2.0\", \"5\", \"exchange\"]\n"
     "[\"both\", \"10\", \"3.0\", \"2.0\"]\n"
     "[\"lay\", \"10\", \"1.01\", \"2.0\", \"1\"]\n",
     "{\"stake\":\"15.38\",\"liability\":\"15.38\",\"if_wins\":\"4.62\",\"if_loses\":\"4.61\",\"error\":null}\n"
     "{\"stake\":\"15.00\",\"liability\":\"15.00\",\"if_wins\":\"4.75\",\"if_loses\":\"4.75\",\"error\":null}\n"
     "{\"error\":\"the open bet \\\"both\\\" is not back or lay\"}\n"
     "{\"error\":\"the open odds must lie above 1.01 (1 + the commission of 1 %) and at most 10000\"}\n",
     kNothing,
     1},
    {"ladder snaps and quotes",
     {"--separator", ".", "ladder", "2.27", "4/6"},
     "",
     "Exchange = 2.26\nQuoted = 5/4\n\nExchange = 1.67\nQuoted = 4/6\n",
     kNothing,
     0},
    {"ladder steps and counts ticks",
     {"--separator", ".", "ladder", "--direction", "up", "--ticks", "3", "--to", "3.0", "2.27"},
     "",
     "Exchange = 2.28\nQuoted = 11/8\nStepped = 2.34\nTicks = 36\n",
     kNothing,
     0},
    {"ladder beyond the exchange's says so",
     {"--separator", ".", "ladder", "1005.0"},
     "",
     "Quoted = 1000/1\n",
     "No exchange price: the price must lie from 1.01 to 1000 to be on the exchange ladder\n",
     1},
    {"batch ladder: directions, and a price off every ladder",
     {"--separator", ".", "batch", "ladder"},
     "[\"2.27\"]\n[\"2.27\", \"down\"]\n[\"1.005\", \"down\"]\n[\"2.27\", \"sideways\"]\n",
     "{\"exchange\":\"2.26\",\"quoted\":\"5/4\",\"stepped\":null,\"ticks\":null,\"error\":null}\n"
     "{\"exchange\":\"2.26\",\"quoted\":\"5/4\",\"stepped\":null,\"ticks\":null,\"error\":null}\n"
     "{\"error\":\"the price \\\"1.005\\\" lies off every ladder: the price must lie from 1.01 to 1000 to be on "
     "the exchange ladder\"}\n"
     "{\"error\":\"the direction \\\"sideways\\\" is not nearest, up or down\"}\n",
     kNothing,
     1},
    {"batch ladder: an off-ladder price named before bad ticks",
     {"--separator", ".", "batch", "ladder"},
     "[\"1.005\", \"nearest\", \"x\"]\n[\"4.13\", \"nearest\", \"1.5\"]\n",
     "{\"error\":\"the price \\\"1.005\\\": the price must lie from 1.01 to 1000 to be on the exchange ladder\"}\n"
     "{\"error\":\"the ticks \\\"1.5\\\" are not a whole number\"}\n",
     kNothing,
     1},
    {"batch csv lay",
     {"--separator", ".", "batch", "--csv", "lay"},
     "back_stake,back_odds,lay_odds,commission,kind\n10,5.0,5.5,5,snr\n",
     "lay_stake,liability,if_back_wins,if_lay_wins,kept,error\n7.34,33.03,6.97,6.97,69.70,\n",
     kNothing,
     0},
    // Typed fractions are read exactly: each quote is itself up and down,
    // and a tie between two goes to the shorter.
    {"ladder up from 4/6 is 4/6", {"--separator", ".", "ladder", "--direction", "up", "4/6"}, "",
     "Exchange = 1.67\nQuoted = 4/6\n", kNothing, 0},
    {"ladder down from 1/3 is 1/3", {"--separator", ".", "ladder", "--direction", "down", "1/3"}, "",
     "Exchange = 1.33\nQuoted = 1/3\n", kNothing, 0},
    {"ladder down from 100/30 is 100/30", {"--separator", ".", "ladder", "--direction", "down", "100/30"}, "",
     "Exchange = 4.30\nQuoted = 100/30\n", kNothing, 0},
    {"ladder up from 2/11 is 2/11", {"--separator", ".", "ladder", "--direction", "up", "2/11"}, "",
     "Exchange = 1.19\nQuoted = 2/11\n", kNothing, 0},
    {"ladder halfway between 15/8 and 2/1 is 15/8", {"--separator", ".", "ladder", "91/47"}, "",
     "Exchange = 2.94\nQuoted = 15/8\n", kNothing, 0},
    {"lay at 4/6 takes the smaller of two as good", {"--separator", ".", "lay", "3", "4/6", "1.5"}, "",
     "Lay Stake = 3.33\nLiability = 1.66\nProfit if Back Wins = 0.34\nProfit if Lay Wins = 0.33\n", kNothing, 0},
    {"hedge of fractions", {"--separator", ".", "hedge", "10", "4/6", "1/2"}, "",
     "Lay Stake = 11.11\nLiability = 5.56\nProfit if it Wins = 1.11\nProfit if it Loses = 1.11\n", kNothing, 0},
    // Contradicting texts and options.
    {"lay: a fourth text is not the commission", {"--separator", ".", "lay", "10", "5.0", "5.5", "6.0"}, "", kNothing,
     "BET: at most 3 texts, not 4; \"6.0\" is not taken as --commission: write --commission 6.0\n"
     "Run with --help for more information.\n",
     2},
    {"hedge: a fourth text is not the commission", {"--separator", ".", "hedge", "10", "3.0", "2.0", "5"}, "",
     kNothing,
     "BET: at most 3 texts, not 4; \"5\" is not taken as --commission: write --commission 5\n"
     "Run with --help for more information.\n",
     2},
    {"lay at a commission of 100 says why not", {"--separator", ".", "lay", "--commission", "100", "10", "5.0", "5.5"},
     "", kNothing,
     "kestrane-calc: a commission of 100 % leaves a winning lay nothing, so no stake lays a bet off or hedges it: "
     "the commission must lie below 100 %\n",
     1},
    // The readers: as settlement reads, and strictly.
    {"lay: no moneyline from -99", {"--separator", ".", "lay", "10", "-99", "3.0"}, "", kNothing,
     "kestrane-calc: the back odds \"-99\": US odds run from +100 up and from -100 down\n", 1},
    {"lay: a small whole number offers EU odds", {"--separator", ".", "lay", "10", "5", "3.0"}, "", kNothing,
     "kestrane-calc: the back odds \"5\": US odds run from +100 up and from -100 down; write 5.0 for EU odds\n", 1},
    {"hedge: evens as a moneyline", {"--separator", ".", "hedge", "10", "+100", "-100"}, "",
     "Lay Stake = 10.00\nLiability = 10.00\nProfit if it Wins = 0.00\nProfit if it Loses = 0.00\n", kNothing, 0},
    {"lay: an exponent without a mark is a decimal", {"--separator", ".", "lay", "10", "2e0", "3.0"}, "",
     "Lay Stake = 6.66\nLiability = 13.32\nProfit if Back Wins = -3.32\nProfit if Lay Wins = -3.34\n", kNothing, 0},
    {"lay: blanks at either end", {"--separator", ".", "lay", "--commission", " 5 ", "10 ", " 3.0", "3.1 "}, "",
     "Lay Stake = 9.83\nLiability = 20.64\nProfit if Back Wins = -0.64\nProfit if Lay Wins = -0.66\n", kNothing, 0},
    {"lay: a stake with a thousands point under a comma", {"--separator", ",", "lay", "1.000", "3,0", "3,1"}, "",
     kNothing,
     "kestrane-calc: the back stake \"1.000\" may hold a thousands separator: write the amount with ',' as its "
     "decimal mark and no thousands separator\n",
     1},
    {"ladder: a price with a thousands comma under a point", {"--separator", ".", "ladder", "2,500"}, "", kNothing,
     "kestrane-calc: the price \"2,500\": may hold a thousands separator; write the price with '.' as its decimal "
     "mark and no thousands separator\n",
     1},
    {"lay: the stake limit named", {"--separator", ".", "lay", "100000000000000", "3.0", "3.1"}, "", kNothing,
     "kestrane-calc: the back stake \"100000000000000\" is above the largest amount, 10000000000000.00\n", 1},
    {"batch hedge: a long fraction read exactly", {"--separator", ".", "batch", "hedge"},
     "[\"back\", \"10\", \"12345678901/10000000000\", \"12345678901/10000000000\"]\n",
     "{\"stake\":\"10.00\",\"liability\":\"12.35\",\"if_wins\":\"0.00\",\"if_loses\":\"0.00\",\"error\":null}\n",
     kNothing, 0},
    // Fractions whose common denominator leaves 10^18: the best cent of the
    // exact prices, where neighbouring cents differ by 1e-14 cents.
    {"hedge: long denominators, the level stake a hair below 4",
     {"--separator", ".", "hedge", "--open", "lay", "4", "4/206066663343333322", "4/90666000000666015"}, "",
     "Back Stake = 3.99\nLiability = 3.99\nProfit if it Wins = 0.01\nProfit if it Loses = 0.00\n", kNothing, 0},
    {"lay: long denominators, a free bet's winnings a hair above 0",
     {"--separator", ".", "lay", "--kind", "snr", "4", "4/206066663343333322", "4/206660000006666015"}, "",
     "Lay Stake = 0.01\nLiability = 0.00\nProfit if Back Wins = 0.00\nProfit if Lay Wins = 0.01\n"
     "Free Bet Kept (%) = 0.00\n",
     kNothing, 0},
    {"batch lay: long denominators, a hair above 4 and a half-cent liability to the even cent",
     {"--separator", ".", "batch", "lay"},
     "[\"4\", \"4/206066663343333322\", \"4/206660000006666015\"]\n"
     "[\"8175186.38\", \"75744144265899451/218918605269871984\", \"27/14\", \"0\", \"snr\"]\n",
     "{\"lay_stake\":\"4.01\",\"liability\":\"0.00\",\"if_back_wins\":\"0.00\",\"if_lay_wins\":\"0.01\","
     "\"kept\":null,\"error\":null}\n"
     "{\"lay_stake\":\"965846.77\",\"liability\":\"1862704.48\",\"if_back_wins\":\"965846.77\","
     "\"if_lay_wins\":\"965846.77\",\"kept\":\"11.81\",\"error\":null}\n",
     kNothing, 0},
    {"batch hedge: long denominators, a half-cent liability to the even cent", {"--separator", ".", "batch", "hedge"},
     "[\"back\", \"9504761.99\", \"630355162/80902586388935599\", \"13/28\", \"2.5\", \"exchange\"]\n",
     "{\"stake\":\"6491057.02\",\"liability\":\"3013705.04\",\"if_wins\":\"-3013704.97\","
     "\"if_loses\":\"-3013704.97\",\"error\":null}\n",
     kNothing, 0},
};
INSTANTIATE_TEST_SUITE_P(Exchange, EndToEnd, testing::ValuesIn(kExchange), LabelName());

} // namespace
} // namespace kestrane::test
