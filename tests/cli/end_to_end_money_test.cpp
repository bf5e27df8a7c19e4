// stakes, kelly and formats run as a user or script runs them: errors name
// the bad input, a batch goes on past a line that cannot be taken, and the
// exit status says whether all went well.

#include "tests/support/case_name.h"
#include "tests/cli/end_to_end.h"

namespace kestrane::test {
namespace {

const Case kMoney[] = {
    {"stakes batch goes on past a malformed line",
     {"--separator", ".", "batch", "stakes"},
     "[\"100\", \"0.01\", \"2.0\", \"2.0\"]\n[100]\n[\"100\", \"0.01\", \"2.0\", \"2.0\"]\n",
     "{\"stakes\":[\"50.00\",\"50.00\"],\"returns\":[\"100.00\",\"100.00\"],\"staked\":\"100.00\","
     "\"min_profit\":\"0.00\",\"max_profit\":\"0.00\",\"error\":null}\n"
     "{\"error\":\"field 1 is not a string\"}\n"
     "{\"stakes\":[\"50.00\",\"50.00\"],\"returns\":[\"100.00\",\"100.00\"],\"staked\":\"100.00\","
     "\"min_profit\":\"0.00\",\"max_profit\":\"0.00\",\"error\":null}\n",
     kNothing,
     1},
    {"stakes batch takes at most 30 prices",
     {"batch", "stakes"},
     "[\"100\", \"0.01\"" + [] {
         std::string prices;
         for (int i = 0; i < 31; ++i)
             prices += ", \"2\"";
         return prices;
     }() + "]\n",
     "{\"error\":\"too many fields: stakes takes at most 32, the line has 33\"}\n",
     kNothing,
     1},
    {"stakes names a total that is not whole cents",
     {"batch", "stakes"},
     "[\"10.005\", \"0.01\", \"2\", \"2\"]\n",
     "{\"error\":\"the total \\\"10.005\\\" is not an amount in whole cents\"}\n",
     kNothing,
     1},
    {"stakes names a zero rounding",
     {"batch", "stakes"},
     "[\"100\", \"0\", \"2\", \"2\"]\n",
     "{\"error\":\"the rounding \\\"0\\\" must be at least 0.01\"}\n",
     kNothing,
     1},
    {"stakes names a price above the limit",
     {"batch", "stakes"},
     "[\"100\", \"1\", \"2.0\", \"200000000.0\"]\n",
     "{\"error\":\"price 2 \\\"200000000.0\\\" is above 100000000\"}\n",
     kNothing,
     1},
    {"stakes without a total is a usage error", {"stakes", "2", "2"}, "", std::nullopt, std::nullopt, 2},
    {"stakes with one price says so",
     {"stakes", "--total", "100", "2"},
     "",
     "",
     "kestrane-calc: stakes needs 2 to 30 prices, not 1\n",
     1},
    {"kelly without its price is a usage error",
     {"kelly", "--probability", "60", "--bankroll", "100"},
     "",
     std::nullopt,
     std::nullopt,
     2},
    {"kelly names a negative fraction",
     {"batch", "kelly"},
     "[\"60\", \"100\", \"-1\", \"2\"]\n",
     "{\"error\":\"the fraction \\\"-1\\\" is not a number of 0 or more\"}\n",
     kNothing,
     1},
    {"kelly at a sure win stakes the bankroll",
     {"--separator", ".", "batch", "kelly"},
     "[\"100\", \"250.50\", \"1\", \"3.0\"]\n",
     "{\"fraction\":1,\"stake\":\"250.50\",\"error\":null}\n",
     kNothing,
     0},
    {"formats warns for a price that does not read and exits 1",
     {"formats", "x"},
     "",
     "",
     "x is an invalid value\nExample: +200 or -150\n",
     1},
    {"formats from an unknown format is a usage error",
     {"formats", "--from", "us", "150"},
     "",
     std::nullopt,
     std::nullopt,
     2},
    {"formats names a value outside its format",
     {"batch", "formats"},
     "[\"0.5\", \"indo\"]\n[\"0.5\", \"eu\"]\n",
     "{\"error\":\"\\\"0.5\\\" is not a price in indo odds\"}\n"
     "{\"error\":\"the format \\\"eu\\\" is not hk, malay, indo or implied\"}\n",
     kNothing,
     1},
};
INSTANTIATE_TEST_SUITE_P(Money, EndToEnd, testing::ValuesIn(kMoney), LabelName());

} // namespace
} // namespace kestrane::test
