#include "tests/support/case_name.h"

#include "calculators/parlcalc/winpay_core.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class CalcWinPayTest : public testing::TestWithParam<WinPayCase> {};

// The win pay is the outcome's one write.
TEST_P(CalcWinPayTest, WinPayText)
{
    const WinPayCase& row = GetParam();
    ParlayTexts texts{row.wager, {}};
    std::copy(row.legs.begin(), row.legs.end(), texts.legs.begin());
    EXPECT_EQ(WinPayOutcome(texts, row.separator).writes, (std::vector<FieldWrite>{{"EditWP", row.winPay}}));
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
        WinPayCase{"negative_leg_minus3_over_2_gives_a_negative_pay", {"-3/2"}, "10", '.', "-5"},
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
    test::RowName());

// The win pay is emptied before the first leg warning and written last.
TEST(WinPayOutcome, ClearsTheWinPayThenWarnsThenWritesIt)
{
    const Outcome outcome = WinPayOutcome({"20", {"2.5", "1/", "0.0"}}, '.');
    EXPECT_EQ(outcome.cleared, std::vector<std::string>{"EditWP"});
    EXPECT_EQ(outcome.warnings,
              (std::vector<FieldWarning>{{"Edit2", "1/ is an invalid value\rExample: 4/5 or 2/1"}}));
    EXPECT_EQ(outcome.writes, (std::vector<FieldWrite>{{"EditWP", "50"}}));
    EXPECT_EQ(outcome.ending, Ending::Complete);
}

TEST(WinPayOutcome, UnreadableWagerStillEndsWithAResult)
{
    const Outcome outcome = WinPayOutcome({"", {"1.91"}}, '.');
    EXPECT_EQ(outcome.writes, (std::vector<FieldWrite>{{"EditWP", "0"}}));
    EXPECT_EQ(outcome.ending, Ending::Complete);
}

} // namespace
} // namespace kestrane
