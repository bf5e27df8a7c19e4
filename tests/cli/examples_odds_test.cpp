// The Odds Calculator's worked examples: the grid's 24 result cells.

#include "tests/support/case_name.h"
#include "tests/cli/worked_examples.h"

#include "calculators/oddscalc/matchodds_core.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

Json OddsWindow(const Fields& fields)
{
    std::array<std::string_view, 6> counts;
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = fields[i];
    const OddsTable table = CalcOdds(counts, '.');
    return {{"cells", table.cells}, {"warning", OptionalText(table.warning)}};
}

using Row = std::vector<std::string>;

Example Grid(const char* label, Fields counts, Row eu, Row uk, Row us, Row probability)
{
    return {label, "odds", std::move(counts), Json{{"cells", {eu, uk, us, probability}}, {"warning", nullptr}},
            OddsWindow};
}

Example Invalid(const char* label, Fields counts)
{
    const Row empty(6);
    return {label, "odds", std::move(counts), Json{{"cells", {empty, empty, empty, empty}}, {"warning", "Invalid number"}},
            OddsWindow};
}

const Example kOdds[] = {
    Grid("ties go to the even neighbour", {"10", "5", "5", "6", "6", "8"},
         {"2.22", "3.64", "3.64", "1.38", "1.82", "1.38"},
         {"11 / 9", "29 / 11", "29 / 11", "11 / 29", "9 / 11", "11 / 29"},
         {"122", "264", "264", "-264", "-122", "-264"}, {"45", "28", "28", "72", "55", "72"}),
    Grid("all counts 0 as at start-up", {"0", "0", "0", "0", "0", "0"}, {"3", "3", "3", "1.5", "1.5", "1.5"},
         {"2 / 1", "2 / 1", "2 / 1", "1 / 2", "1 / 2", "1 / 2"}, {"200", "200", "200", "-200", "-200", "-200"},
         {"33", "33", "33", "67", "67", "67"}),
    Grid("a zero draw count adds one to every count", {"3", "0", "2", "1", "1", "1"},
         {"2.33", "4.67", "2.8", "1.56", "1.75", "1.27"}, {"4 / 3", "11 / 3", "9 / 5", "5 / 9", "3 / 4", "3 / 11"},
         {"133", "367", "180", "-180", "-133", "-367"}, {"43", "21", "36", "64", "57", "79"}),
    Grid("fractions shown reduced", {"12", "4", "2", "3", "5", "10"}, {"1.64", "4", "7.2", "1.16", "2.57", "1.33"},
         {"7 / 11", "3 / 1", "31 / 5", "5 / 31", "11 / 7", "1 / 3"}, {"-157", "300", "620", "-620", "157", "-300"},
         {"61", "25", "14", "86", "39", "75"}),
    Invalid("a count that is not a whole number", {"x", "0", "0", "0", "0", "0"}),
    Invalid("a market count of 0 fails at once", {"1", "1", "1", "1", "1", "-1"}),
};
INSTANTIATE_TEST_SUITE_P(Odds, WorkedExample, testing::ValuesIn(kOdds), LabelName());

} // namespace
} // namespace kestrane::test
