#include "calculators/oddsinverter/invert_core.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrane {
namespace {

using test::PrintTo;

constexpr const char* kUKExample = "Example: 4/6 or 2/1";
constexpr const char* kEUExample = "Example: 1.45 or 2,00";
constexpr const char* kUSExample = "Example: +200 or -150";

struct InvertCase {
    const char* label;
    const char* typed;
    std::vector<std::string> labels;
    const char* example; // nullptr: no warning
    char separator = '.';
};

class InvertOddsTest : public testing::TestWithParam<InvertCase> {};

TEST_P(InvertOddsTest, ShowsTheOtherSide)
{
    const InvertCase& c = GetParam();
    const OddsLabels result = InvertOdds(c.typed, c.separator);
    EXPECT_EQ(result.labels, c.labels);
    if (c.example)
        EXPECT_EQ(result.warning, std::string(c.typed) + " is an invalid value\r" + c.example);
    else
        EXPECT_EQ(result.warning, std::nullopt);
}

InvertCase Shows(const char* typed, const char* eu, const char* uk, const char* us)
{
    return {typed, typed, {std::string("EU Odds = ") + eu, std::string("UK Odds = ") + uk, std::string("US Odds = ") + us},
            nullptr};
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, InvertOddsTest,
    testing::Values(Shows("4/6", "2.5", "3/2", "150"), Shows("2/1", "1.5", "1/2", "-200"),
                    Shows("5/2", "1.4", "2/5", "-250"), Shows("1/8", "9", "8/1", "800"),
                    Shows("11/8", "1.73", "8/11", "-138"), Shows("47/40", "1.85", "40/47", "-117"),
                    Shows("49/98", "3", "14/7", "200"), Shows("1.45", "3.22", "20/9", "222"),
                    Shows("2,00", "2", "1/1", "100"), Shows("1.5", "3", "2/1", "200"),
                    Shows("1.333", "4", "1000/333", "300"), Shows("3.75", "1.36", "4/11", "-275"),
                    Shows("1.0006", "1001", "1000/1", "100000"), Shows("0.5", "0.5", "-1/2", "200"),
                    Shows("+200", "1.5", "1/2", "-200"), Shows("-150", "2.5", "3/2", "150"),
                    Shows("-110", "2.1", "11/10", "110"), Shows("+125", "1.8", "4/5", "-125"),
                    Shows("+100", "2", "1/1", "100"), Shows("-100", "2", "1/1", "100"),
                    Shows("+50", "3", "2/1", "200"), Shows("-1135", "12.4", "227/20", "1135"),
                    Shows("-4000", "41", "40/1", "4000"),
                    // Inverting twice gives back the reduced price only when the
                    // inverted fraction is already in lowest terms.
                    Shows("3/2", "1.67", "2/3", "-150"), Shows("14/7", "1.5", "1/2", "-200"),
                    // A lone decimal mark reads as zero.
                    Shows(".", "0", "-1/1", "100"),
                    // A zero denominator with a negative numerator divides nothing by zero.
                    Shows("-5/0", "1", "0/-5", "0")),
    test::LabelName());

INSTANTIATE_TEST_SUITE_P(
    Failures, InvertOddsTest,
    testing::Values(InvertCase{"5/0", "5/0", {"EU Odds = 1", "UK Odds = 0/5"}, kUKExample},
                    InvertCase{"0/5", "0/5", {}, kUKExample}, InvertCase{"0/-5", "0/-5", {}, kUKExample},
                    InvertCase{"0/0", "0/0", {}, kUKExample}, InvertCase{"1/", "1/", {}, kUKExample},
                    InvertCase{"4/6/1", "4/6/1", {}, kUKExample}, InvertCase{"1.5/2", "1.5/2", {}, kUKExample},
                    InvertCase{"1.0", "1.0", {}, kEUExample}, InvertCase{"0.9995", "0.9995", {}, kEUExample},
                    InvertCase{"1.2.3", "1.2.3", {}, kEUExample}, InvertCase{"0", "0", {}, kUSExample},
                    InvertCase{"-", "-", {}, kUSExample}, InvertCase{"12-3", "12-3", {}, kUSExample}),
    test::LabelName());

INSTANTIATE_TEST_SUITE_P(
    Separators, InvertOddsTest,
    testing::Values(InvertCase{"empty text gives nothing", "", {}, nullptr},
                    InvertCase{"comma separator 4/6",
                               "4/6",
                               {"EU Odds = 2,5", "UK Odds = 3/2", "US Odds = 150"},
                               nullptr,
                               ','},
                    InvertCase{"comma separator -1135",
                               "-1135",
                               {"EU Odds = 12,4", "UK Odds = 227/20", "US Odds = 1135"},
                               nullptr,
                               ','}),
    test::LabelName());

} // namespace
} // namespace kestrane
