#include "calculators/parlcalc/winpay_core.h"

#include "odds/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane {
namespace {

struct WinPayCase {
    const char* name;
    std::vector<std::string> legs; // leg texts from leg 1 on; the rest are empty
    std::string wager;
    char separator;
    std::string winPay;
};

std::ostream& operator<<(std::ostream& out, const WinPayCase& row)
{
    return out << row.name;
}

// The legs as the window hands them over: each text read as EU odds.
std::array<double, kParlayLegs> ReadLegs(const std::vector<std::string>& texts, char separator)
{
    std::array<double, kParlayLegs> legs{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        legs.at(i) = EditToDec(texts[i], separator).value;
    return legs;
}

class CalcWinPayTest : public testing::TestWithParam<WinPayCase> {};

TEST_P(CalcWinPayTest, GivesTheWinPayText)
{
    const WinPayCase& row = GetParam();
    EXPECT_EQ(CalcWinPay(ReadLegs(row.legs, row.separator), row.wager, row.separator), row.winPay);
}

const std::vector<std::string> kFourteenTwos(kParlayLegs, "2.0");

INSTANTIATE_TEST_SUITE_P(
    Table, CalcWinPayTest,
    testing::Values(
        WinPayCase{"eu_uk_and_us_legs_wager_10_give_165", {"2.5", "4/5", "-150", "+120"}, "10", '.', "165"},
        WinPayCase{"leg_8_counts_wager_25_gives_717p88",
                   {"1.91", "5/4", "-110", "", "", "", "", "+250"}, "25", '.', "717.88"},
        WinPayCase{"rejected_leg_and_zero_leg_count_as_1", {"2.5", "1/", "0.0"}, "20", '.', "50"},
        WinPayCase{"all_legs_empty_pay_the_wager", {}, "50", '.', "50"},
        WinPayCase{"empty_wager_gives_0", {"1.91"}, "", '.', "0"},
        WinPayCase{"wager_0_gives_0", {"1.91"}, "0", '.', "0"},
        WinPayCase{"unreadable_wager_gives_0", {"2.0"}, "1,000.5", '.', "0"},
        WinPayCase{"negative_leg_minus3_over_2_gives_a_negative_win_pay", {"-3/2"}, "10", '.', "-5"},
        WinPayCase{"negative_leg_times_a_price", {"-3/2", "1.5"}, "7", '.', "-5.25"},
        WinPayCase{"leg_of_only_a_decimal_mark_counts_as_1", {".", "2.0"}, "3", '.', "6"},
        WinPayCase{"leg_minus1_over_1_is_zero_and_counts_as_1", {"-1/1", "3.0"}, "2", '.', "6"},
        WinPayCase{"leg_minus0p0_counts_as_1", {"-0.0", "2.0"}, "5", '.', "10"},
        WinPayCase{"all_fourteen_legs_multiply", kFourteenTwos, "1", '.', "16384"},
        WinPayCase{"leg_14_alone", {"", "", "", "", "", "", "", "", "", "", "", "", "", "3.0"}, "10", '.', "30"},
        WinPayCase{"win_pay_rounded_to_cents", {"1.91", "1.91"}, "10", '.', "36.48"},
        WinPayCase{"decimal_wager", {"2.0"}, "2.5", '.', "5"},
        WinPayCase{"wager_with_comma_under_point_separator", {"2.0"}, "2,5", '.', "5"},
        WinPayCase{"negative_wager", {"2.0"}, "-10", '.', "-20"},
        WinPayCase{"product_beyond_double_range_on_the_way",
                   {"1.0e300", "1.0e300", "1.0e-300", "1.0e-300"}, "10", '.', "10"},
        WinPayCase{"largest_win_pay_that_rounds_to_cents", {}, "90000000000000000", '.', "9E16"},
        WinPayCase{"win_pay_too_large_for_cents_gives_0", {}, "100000000000000000", '.', "0"},
        WinPayCase{"win_pay_beyond_double_range_gives_0", {"1.0e308"}, "10", '.', "0"},
        WinPayCase{"comma_separator_in_wager_and_win_pay", {"1,5"}, "2,5", ',', "3,75"},
        WinPayCase{"comma_separator_reads_point_leg", {"1.25"}, "10", ',', "12,5"}),
    [](const testing::TestParamInfo<WinPayCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kestrane
