// The batch as analysts drive it: values for machines (--values, --json), a
// sheet in the user's own layout (--map, --set), one decimal rule per sheet,
// empty cells, the conventions of the command line.

#include "tests/cli/end_to_end.h"
#include "tests/support/case_name.h"

namespace kestrane::test {
namespace {

// Feeds three tables of command lines to the shared EndToEnd suite, and each row states the
// arguments, standard input, expected text on both streams and exit status. Args() puts the
// separator option before the command, so a row that prints numbers does not depend on a default
// decimal mark. Rows about usage or an empty input mostly leave it out. The string and vector
// constants stand above the tables that copy them, because namespace-scope objects of one source
// file are initialised in the order they are defined; a constant moved below its table would be
// read before it is built.
const std::vector<std::string> kDot{"--separator", "."};

// Builds a full argument list from a command's own words: Args({"convert", "4/6"}) gives
// --separator . convert 4/6. A row that needs another decimal mark passes its own `first`, which
// replaces kDot rather than adding to it. `rest` is taken by value, so a shared list such as
// kFairMap can be passed again and again without changing.
std::vector<std::string> Args(std::vector<std::string> rest, const std::vector<std::string>& first = kDot)
{
    // Inserted at the front, since these options are given before the command; the order inside
    // `first` is kept, so the option stays next to its value.
    rest.insert(rest.begin(), first.begin(), first.end());
    return rest;
}

// The figures can be checked by hand. For kelly, 55 % at 2,10 gives (0.55 * 1.1 - 0.45) / 1.1 =
// 0.1409..., and 1000 of bankroll gives the stake 140.91; the batch row's 0.5 halves both. For
// lay, 10 * 5.0 / 5.5 rounds to 9.09, whose liability 40.905 goes to the even cent, 40.90, written
// 40.9 as a JSON number. Under --json a refused input is an object on standard output with status
// 1, and standard error stays empty. One bad record in a batch likewise gives status 1, though the
// good record before it is still answered.
const Case kValues[] = {
    {"convert json: unrounded EU odds, UK and US as texts", Args({"convert", "--json", "4/6", "+200"}), "",
     "{\"eu\":1.6666666666666667,\"uk\":\"2/3\",\"us\":\"-150\",\"warning\":null}\n"
     "{\"eu\":3,\"uk\":\"2/1\",\"us\":\"+200\",\"warning\":null}\n",
     kNothing, 0},
    {"fair json: shortest texts that read back", Args({"fair", "--json", "--method", "shin", "2.5", "3.4", "3.1"}), "",
     "{\"probabilities\":[0.39418021785773594,0.2887377785166208,0.31708200362564326],"
     "\"fair_odds\":[2.5369106685128253,3.4633500511691313,3.1537582977450547],"
     "\"margin\":0.01669829222011385,\"parameter\":0.008350466862996937,\"error\":null}\n",
     kNothing, 0},
    {"arbitrage json: stakes, total wager, win pays, profit", Args({"arbitrage", "--json", "--outcomes", "2", "2.10", "2.10"}),
     "", "{\"stakes\":[200,200],\"total_wager\":400,\"win_pays\":[420,420],\"profit\":20,\"warnings\":[]}\n", kNothing,
     0},
    {"lay json: money in units", Args({"lay", "--json", "10", "5.0", "5.5"}), "",
     "{\"lay_stake\":9.09,\"liability\":40.9,\"if_back_wins\":-0.9,\"if_lay_wins\":-0.91,\"kept\":null}\n", kNothing,
     0},
    {"settle json: a refused slip is an error object", Args({"settle", "--json", "singles", "--stake", "x", "2/1 won"}),
     "", "{\"error\":\"the unit stake \\\"x\\\" is not an amount in whole cents\"}\n", kNothing, 1},
    {"json under a comma separator keeps JSON's point",
     Args({"kelly", "--json", "--probability", "55", "--bankroll", "1000", "2,10"}, {"--separator", ","}), "",
     "{\"fraction\":0.14090909090909093,\"stake\":140.91}\n", kNothing, 0},
    {"json before the command", Args({"--json", "entry", "4/6"}), "", "{\"value\":1.6666666666666667,\"warning\":null}\n",
     kNothing, 0},
    {"json with batch is a usage error", {"--json", "batch", "convert"}, "", "",
     "--json: is for one command's calculations; a batch's values are batch --values\nRun with --help for more "
     "information.\n",
     2},
    {"batch values: JSON Lines", Args({"batch", "--values", "ladder"}), "[\"4.13\"]\n[\"x\"]\n",
     "{\"exchange\":4.1,\"quoted\":\"3/1\",\"stepped\":null,\"ticks\":null}\n"
     "{\"error\":\"the price \\\"x\\\": not a price (as 5/1, 6.0 or +500)\"}\n",
     kNothing, 1},
    {"batch values: CSV", Args({"batch", "--values", "--csv", "kelly"}), "55,1000,0.5,2.10\n",
     "fraction,stake,error\n0.07045454545454546,70.45,\n", kNothing, 0},
    {"label output stays the default", Args({"batch", "convert"}), "[\"4/6\"]\n",
     "{\"labels\":[\"EU Odds = 1.67\",\"UK Odds = 2/3\",\"US Odds = -150\"],\"warning\":null}\n", kNothing, 0},
};
// A row added to the table becomes a test with no further code. Its label must differ from the
// others in the table, since gtest refuses two parameters of one name within an instantiation.
INSTANTIATE_TEST_SUITE_P(Values, EndToEnd, testing::ValuesIn(kValues), LabelName());

// A sheet in a layout of its own, one match under columns that are not the command's field names.
// Basic margin removal checks by hand: 1/6.16 + 1/4.51 + 1/1.56 = 1.02509, so the margin is
// 0.02509 and the first fair odds are 6.16 * 1.02509 = 6.3146.
const std::string kBook = "Match,H,D,A\nFulham-Arsenal,6.16,4.51,1.56\n";
// The sheet's four columns come first, then nine results under the command's name as prefix, which
// is why fair_odds_1 appears as fair_fair_odds_1. The numbered columns follow the three odds that
// kFairMap names; a map of two odds yields two of each. A row expected under this header therefore
// needs 13 cells, empty ones included.
const std::string kFairHeader = "Match,H,D,A,fair_probability_1,fair_probability_2,fair_probability_3,"
                                "fair_fair_odds_1,fair_fair_odds_2,fair_fair_odds_3,fair_margin,fair_parameter,"
                                "fair_error\n";
// --map ties a field to a column, as odds_1 to H, while --set gives one text to a field for the
// whole sheet. The Match column is named by neither and still comes through in the output.
const std::vector<std::string> kFairMap{"batch", "--csv", "--map", "odds_1=H,odds_2=D,odds_3=A", "--set",
                                        "method=basic", "fair"};

// Row numbers in the messages count the header as row 1, so the first match is row 2. A refused
// row keeps its place and its own cells, leaves the results empty and puts the reason in the last
// cell; cells beyond the header's width are dropped. A missing column gives status 1, because only
// the sheet's header can show it, while contradictory options give 2. Under a comma separator the
// fields part at semicolons, so 2,10 needs no quotes. Without --values the fraction has 17
// significant digits and money keeps both decimals, unlike the shorter texts in kValues.
const Case kLayout[] = {
    {"map: the input row, then the result columns the map names", Args(kFairMap), kBook,
     kFairHeader + "Fulham-Arsenal,6.16,4.51,1.56,0.15836387045657127,0.21630187184312175,0.62533425770030704,"
                   "6.3145716072545337,4.6231684981684982,1.5991447576813431,0.025092793385476299,,\n",
     kNothing, 0},
    {"map: a refused row keeps its cells", Args(kFairMap), "Match,H,D,A\nA-B,2.0,x,3.0\n",
     kFairHeader + "A-B,2.0,x,3.0,,,,,,,,,\"row 2: price 2 \"\"x\"\" does not read: x is an invalid value (Example: "
                   "+200 or -150)\"\n",
     kNothing, 1},
    {"map: rows keep their order around a refused one", Args(kFairMap), "Match,H,D,A\nA,x,2.0,2.0\nB,2.0,2.0\n",
     kFairHeader + "A,x,2.0,2.0,,,,,,,,,\"row 2: price 1 \"\"x\"\" does not read: x is an invalid value (Example: "
                   "+200 or -150)\"\nB,2.0,2.0,,0.5,0.5,,2,2,,0,,\n",
     kNothing, 1},
    {"map: a row wider than the header is refused", Args(kFairMap), "Match,H,D,A\nA,2.0,2.0,,extra\n",
     kFairHeader + "A,2.0,2.0,,,,,,,,,,\"row 2: the row has 5 fields, the header 4\"\n", kNothing, 1},
    {"map: a column named twice is used twice", Args({"batch", "--csv", "--map", "odds_1=P,odds_2=P", "fair"}), "P\n2.0\n",
     "P,fair_probability_1,fair_probability_2,fair_fair_odds_1,fair_fair_odds_2,fair_margin,fair_parameter,"
     "fair_error\n2.0,0.5,0.5,2,2,0,,\n",
     kNothing, 0},
    {"map: a field not named takes its start text", Args({"batch", "--csv", "--map", "back_stake=S,back_odds=B,lay_odds=L", "lay"}),
     "S,B,L\n10,5.0,5.5\n",
     "S,B,L,lay_lay_stake,lay_liability,lay_if_back_wins,lay_if_lay_wins,lay_kept,lay_error\n10,5.0,5.5,9.09,40.90,-0.90,"
     "-0.91,,\n",
     kNothing, 0},
    {"map: one decimal rule in a row under a comma separator",
     Args({"batch", "--csv", "--map", "probability=P,bankroll=B,odds=O", "--set", "fraction=0,5", "kelly"},
          {"--separator", ","}),
     "P;B;O\n55;1000;2,10\n", "P;B;O;kelly_fraction;kelly_stake;kelly_error\n55;1000;2,10;0,070454545454545464;70,45;\n",
     kNothing, 0},
    {"map: a field the command lacks is a usage error", Args({"batch", "--csv", "--map", "odd_1=H", "fair"}), "", "",
     std::nullopt, 2},
    {"map: a column the sheet lacks is named", Args({"batch", "--csv", "--map", "odds_1=PSXX", "fair"}), "PSCH\n2\n", "",
     "kestrane-calc: the sheet has no column \"PSXX\" (for odds_1)\n", 1},
    {"set without map is a usage error", Args({"batch", "--csv", "--set", "method=shin", "fair"}), "", "", std::nullopt,
     2},
    {"map without csv is a usage error", Args({"batch", "--map", "odds_1=A", "fair"}), "", "", std::nullopt, 2},
    {"one decimal rule in a sheet under a comma separator", Args({"batch", "--csv", "kelly"}, {"--separator", ","}),
     "55;1000;0,5;2,10\n", "fraction;stake;error\n0,070454545454545464;70,45;\n", kNothing, 0},
    {"an empty middle cell takes the field's start text", Args({"batch", "--csv", "lay"}),
     "10,8.8,7.8,,snr\n10,8.8,7.8,0,snr\n",
     "lay_stake,liability,if_back_wins,if_lay_wins,kept,error\n10.00,68.00,10.00,10.00,100.00,\n"
     "10.00,68.00,10.00,10.00,100.00,\n",
     kNothing, 0},
    {"an empty delimiter is refused", Args({"batch", "--csv", "--delimiter", "", "convert"}), "", "", std::nullopt, 2},
};
// The usage rows hold std::nullopt for standard error, so rewording those messages breaks nothing
// here; only the empty output and status 2 are pinned.
INSTANTIATE_TEST_SUITE_P(Layout, EndToEnd, testing::ValuesIn(kLayout), LabelName());

// The byte-order mark is written as three hex escapes, and a hex escape runs on through every hex
// digit after it: the "[" that follows ends it, but a digit or a letter from a to f would be
// swallowed and needs a split literal. The mark is tried with --jobs 1 and without --jobs, both
// for an empty input and before a record. In the label form 2/1 is "US Odds = 200" with no plus
// sign, where the JSON form in kValues writes "+200".
const Case kConventions[] = {
    {"a mistyped command is told the nearest", {"conver", "4/6"}, "", "",
     "kestrane-calc: `conver` is not a command; did you mean `convert`?\n", 2},
    {"a mistyped batch command is told the nearest", {"batch", "setle"}, "", "", std::nullopt, 2},
    {"two letters swapped are one edit", {"legder", "list"}, "", "",
     "kestrane-calc: `legder` is not a command; did you mean `ledger`?\n", 2},
    {"the ledger is a command", {"ledger", "--help"}, "", std::nullopt, kNothing, 0},
    {"a word far from every command gets no guess", {"xyzzyq"}, "", "",
     "kestrane-calc: `xyzzyq` is not a command; see --help for the commands\n", 2},
    {"completions for an unknown shell", {"completions", "tcsh"}, "", "", std::nullopt, 2},
    {"a byte-order mark alone is an empty input", {"batch", "convert"}, "\xEF\xBB\xBF", kNothing, kNothing, 0},
    {"a byte-order mark alone is an empty input on one job", {"batch", "--jobs", "1", "convert"}, "\xEF\xBB\xBF",
     kNothing, kNothing, 0},
    {"a leading byte-order mark is skipped on one job", Args({"batch", "--jobs", "1", "convert"}),
     "\xEF\xBB\xBF[\"2/1\"]\n",
     "{\"labels\":[\"EU Odds = 3\",\"UK Odds = 2/1\",\"US Odds = 200\"],\"warning\":null}\n", kNothing, 0},
    {"a leading byte-order mark is skipped", Args({"batch", "convert"}), "\xEF\xBB\xBF[\"2/1\"]\n",
     "{\"labels\":[\"EU Odds = 3\",\"UK Odds = 2/1\",\"US Odds = 200\"],\"warning\":null}\n", kNothing, 0},
    {"batch on two jobs", Args({"batch", "--jobs", "2", "convert"}), "[\"2/1\"]\n",
     "{\"labels\":[\"EU Odds = 3\",\"UK Odds = 2/1\",\"US Odds = 200\"],\"warning\":null}\n", kNothing, 0},
    {"batch on no jobs is a usage error", {"batch", "--jobs", "0", "convert"}, "", "", std::nullopt, 2},
};
// These cases join the same suite as the tables above, so the prefix Conventions is what keeps
// their full test names apart from those of Values and Layout.
INSTANTIATE_TEST_SUITE_P(Conventions, EndToEnd, testing::ValuesIn(kConventions), LabelName());

} // namespace
} // namespace kestrane::test
