// The converter's worked examples: labels written, in order, and the warning.

#include "tests/support/case_name.h"

#include "calculators/oddsconv/convert_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane {
namespace {

struct Case {
    const char* name;
    const char* typed;
    char separator;
    std::vector<std::string> labels;
    const char* example; // nullptr: no warning
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << '"' << c.typed << '"';
}

class ConvertOddsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertOddsTest, LabelsAndWarning)
{
    const Case& c = GetParam();
    const OddsLabels result = ConvertOdds(c.typed, c.separator);
    EXPECT_EQ(result.labels, c.labels);
    if (c.example) {
        ASSERT_TRUE(result.warning.has_value());
        EXPECT_EQ(*result.warning, std::string(c.typed) + " is an invalid value\r" + c.example);
    } else {
        EXPECT_FALSE(result.warning.has_value()) << *result.warning;
    }
}

std::vector<std::string> L(const char* eu, const char* uk, const char* us)
{
    return {std::string("EU Odds = ") + eu, std::string("UK Odds = ") + uk, std::string("US Odds = ") + us};
}

constexpr const char* kUK = "Example: 4/6 or 2/1";
constexpr const char* kEU = "Example: 1.45 or 2,00";
constexpr const char* kUS = "Example: +200 or -150";

const Case kConversions[] = {
    {"uk_4_6", "4/6", '.', L("1.67", "2/3", "-150"), nullptr},
    {"uk_2_1", "2/1", '.', L("3", "2/1", "200"), nullptr},
    {"uk_5_2", "5/2", '.', L("3.5", "5/2", "250"), nullptr},
    {"uk_1_8", "1/8", '.', L("1.12", "1/8", "-800"), nullptr},
    {"uk_11_8_tie_to_even", "11/8", '.', L("2.37", "11/8", "138"), nullptr},
    {"uk_47_40_extended_precision", "47/40", '.', L("2.17", "47/40", "117"), nullptr},
    {"uk_49_98_partly_reduced", "49/98", '.', L("1.5", "7/14", "-200"), nullptr},
    {"uk_29_29_prime_kept", "29/29", '.', L("2", "29/29", "100"), nullptr},
    {"uk_0_minus5", "0/-5", '.', L("1", "0/-5", "0"), nullptr},
    {"uk_minus1_2", "-1/2", '.', L("0.5", "-1/2", "200"), nullptr},
    {"eu_1_45", "1.45", '.', L("1.45", "9/20", "-222"), nullptr},
    {"eu_2_00_as_typed", "2.00", '.', L("2.00", "1/1", "100"), nullptr},
    {"eu_2_comma_00", "2,00", '.', L("2,00", "1/1", "100"), nullptr},
    {"eu_plus_1_5", "+1.5", '.', L("+1.5", "1/2", "-200"), nullptr},
    {"eu_1_333", "1.333", '.', L("1.333", "333/1000", "-300"), nullptr},
    {"eu_1_0625_tie_to_even", "1.0625", '.', L("1.0625", "31/500", "-1613"), nullptr},
    {"eu_1_0006", "1.0006", '.', L("1.0006", "1/1000", "-100000"), nullptr},
    {"eu_0_5_exchanged", "0.5", '.', L("0.5", "2/-1", "-200"), nullptr},
    {"eu_lone_mark_reads_zero", ".", '.', L(".", "1/-1", "-100"), nullptr},
    {"us_plus200", "+200", '.', L("3", "2/1", "+200"), nullptr},
    {"us_200", "200", '.', L("3", "2/1", "200"), nullptr},
    {"us_minus150", "-150", '.', L("1.67", "2/3", "-150"), nullptr},
    {"us_minus110", "-110", '.', L("1.91", "10/11", "-110"), nullptr},
    {"us_plus125", "+125", '.', L("2.25", "5/4", "+125"), nullptr},
    {"us_minus100", "-100", '.', L("2", "1/1", "-100"), nullptr},
    {"us_0", "0", '.', L("1", "0/1", "0"), nullptr},
    {"us_plus50", "+50", '.', L("1.5", "1/2", "+50"), nullptr},
    {"us_plus1135_unrounded_sum", "+1135", '.', L("12.4", "227/20", "+1135"), nullptr},
    {"us_minus4000_unrounded_sum", "-4000", '.', L("1.03", "1/40", "-4000"), nullptr},
    {"us_plus99900", "+99900", '.', L("1E3", "999/1", "+99900"), nullptr},
    // A comma separator shows in every value the converter formats, never in the typed text.
    {"comma_uk_4_6", "4/6", ',', L("1,67", "2/3", "-150"), nullptr},
    {"comma_us_minus110", "-110", ',', L("1,91", "10/11", "-110"), nullptr},
    {"comma_eu_1_45_as_typed", "1.45", ',', L("1.45", "9/20", "-222"), nullptr},
    // Failures: the labels of the steps already done, and the example of the notation.
    {"fail_uk_0_5_in_moneyline", "0/5", '.', {"EU Odds = 1", "UK Odds = 0/1"}, kUK},
    {"fail_uk_5_0", "5/0", '.', {}, kUK},
    {"fail_uk_0_0", "0/0", '.', {}, kUK},
    {"fail_uk_empty_denominator", "1/", '.', {}, kUK},
    {"fail_uk_empty_numerator", "/2", '.', {}, kUK},
    {"fail_uk_second_slash", "4/6/1", '.', {}, kUK},
    {"fail_uk_decimal_numerator", "1.5/2", '.', {}, kUK},
    {"fail_eu_1_0_in_moneyline", "1.0", '.', {"EU Odds = 1.0", "UK Odds = 0/1"}, kEU},
    {"fail_eu_two_marks", "1.2.3", '.', {}, kEU},
    {"fail_eu_whole_part_beyond_64_bits", "1.0e30", '.', {}, kEU},
    {"fail_us_lone_minus", "-", '.', {}, kUS},
    {"fail_us_lone_plus", "+", '.', {}, kUS},
    {"fail_us_inner_minus", "12-3", '.', {}, kUS},
    {"fail_us_exponent_is_not_a_mark", "1e2", '.', {}, kUS},
};

INSTANTIATE_TEST_SUITE_P(Examples, ConvertOddsTest, ::testing::ValuesIn(kConversions),
                         test::RowName());

TEST(ConvertOddsEmpty, GivesNothing)
{
    const OddsLabels result = ConvertOdds("", '.');
    EXPECT_TRUE(result.labels.empty());
    EXPECT_FALSE(result.warning.has_value());
}

} // namespace
} // namespace kestrane
