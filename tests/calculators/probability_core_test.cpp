#include "tests/support/case_name.h"

#include "odds/entry.h"
#include "odds/fperror.h"
#include "calculators/perccalc/probability_core.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kestrane {
namespace {

// A price as the window reads it from its field: any notation, 0 when empty.
double Eu(const char* text)
{
    return EditToDec(text, '.').value;
}

struct ProbabilityRow {
    const char* name;
    int outcomes;
    std::array<double, 4> odds;
    char separator;
    std::vector<FieldWrite> writes;
};

void PrintTo(const ProbabilityRow& row, std::ostream* out)
{
    *out << row.name;
}

class CalcProbabilityTest : public testing::TestWithParam<ProbabilityRow> {};

TEST_P(CalcProbabilityTest, WritesMarginFirst)
{
    const ProbabilityRow& row = GetParam();
    EXPECT_EQ(CalcProbability(row.outcomes, row.odds, row.separator), row.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcProbabilityTest,
    testing::Values(
        ProbabilityRow{"two_at_1_90_margin_5_26", 2, {1.90, 1.90, 0, 0}, '.',
                       {{"EditMN", "5.26"}, {"EditP1", "50"}, {"EditP2", "50"}}},
        ProbabilityRow{"three_at_2_5_3_4_3_0_margin_2_75", 3, {2.5, 3.4, 3.0, 0}, '.',
                       {{"EditMN", "2.75"}, {"EditP1", "38.93"}, {"EditP2", "28.63"}, {"EditP3", "32.44"}}},
        ProbabilityRow{"three_at_2_10_3_60_3_80_margin_1_71", 3, {2.10, 3.60, 3.80, 0}, '.',
                       {{"EditMN", "1.71"}, {"EditP1", "46.82"}, {"EditP2", "27.31"}, {"EditP3", "25.87"}}},
        ProbabilityRow{"two_at_2_10_negative_margin", 2, {2.10, 2.10, 0, 0}, '.',
                       {{"EditMN", "-4.76"}, {"EditP1", "50"}, {"EditP2", "50"}}},
        ProbabilityRow{"four_at_3_4_5_5_6_margin_minus_7_78", 4, {3.0, 4.5, 5.0, 6.0}, '.',
                       {{"EditMN", "-7.78"}, {"EditP1", "36.14"}, {"EditP2", "24.1"}, {"EditP3", "21.69"},
                        {"EditP4", "18.07"}}},
        ProbabilityRow{"two_at_2_00_margin_0", 2, {2.00, 2.00, 0, 0}, '.',
                       {{"EditMN", "0"}, {"EditP1", "50"}, {"EditP2", "50"}}},
        ProbabilityRow{"uk_1_over_2_and_us_plus_210", 2, {Eu("1/2"), Eu("+210"), 0, 0}, '.',
                       {{"EditMN", "-1.08"}, {"EditP1", "67.39"}, {"EditP2", "32.61"}}},
        ProbabilityRow{"decimal_comma_separator", 2, {1.90, 1.90, 0, 0}, ',',
                       {{"EditMN", "5,26"}, {"EditP1", "50"}, {"EditP2", "50"}}},
        ProbabilityRow{"third_price_empty_guard", 3, {2.5, 3.4, Eu(""), 0}, '.', {}},
        ProbabilityRow{"second_price_rejected_guard", 2, {1.90, Eu("abc"), 0, 0}, '.', {}},
        ProbabilityRow{"negative_price_guard", 2, {Eu("3/-1"), 1.90, 0, 0}, '.', {}},
        ProbabilityRow{"zero_price_guard", 4, {3.0, 4.5, 5.0, 0}, '.', {}}),
    test::RowName());

struct FailureRow {
    const char* name;
    std::array<double, 4> odds;
    const char* message;
};

void PrintTo(const FailureRow& row, std::ostream* out)
{
    *out << "odds " << row.odds[0] << ", " << row.odds[1];
}

class CalcProbabilityFailureTest : public testing::TestWithParam<FailureRow> {};

TEST_P(CalcProbabilityFailureTest, WritesNothing)
{
    try {
        const std::vector<FieldWrite> writes = CalcProbability(2, GetParam().odds, '.');
        ADD_FAILURE() << "no failure, " << writes.size() << " writes";
    } catch (const ErrorException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CalcProbabilityFailureTest,
    // A margin of about 1E17 is too large to round to cents.
    testing::Values(FailureRow{"margin_too_large_for_cents", {2, 0.000000000000001, 0, 0}, kInvalidOperation},
                    // The reciprocal of a denormal price lies beyond the double range.
                    FailureRow{"book_sum_beyond_double_range", {2, 1e-320, 0, 0}, kOverflow}),
    test::RowName());

TEST(ProbabilityOutcome, WritesTheMarginThenTheProbabilities)
{
    const Outcome outcome = ProbabilityOutcome({2, {"1.90", "1.90", "", ""}}, '.');
    EXPECT_EQ(outcome.writes, (std::vector<FieldWrite>{{"EditMN", "5.26"}, {"EditP1", "50"}, {"EditP2", "50"}}));
    EXPECT_EQ(outcome.ending, Ending::Complete);
}

TEST(ProbabilityOutcome, RejectedEntryWarnsThenNoResult)
{
    const Outcome outcome = ProbabilityOutcome({2, {"1/", "2", "", ""}}, '.');
    EXPECT_EQ(outcome.warnings,
              (std::vector<FieldWarning>{{"EditO1", "1/ is an invalid value\rExample: 4/5 or 2/1"}}));
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(outcome.ending, Ending::NoResult);
}

// The window has no trap of its own: the error box, and no field written.
TEST(ProbabilityOutcome, MarginTooLargeEndsInTheErrorBox)
{
    const Outcome outcome = ProbabilityOutcome({2, {"2", "0.000000000000001", "", ""}}, '.');
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(outcome.ending, Ending::Error);
    EXPECT_EQ(outcome.error, "Invalid floating point operation.");
}

} // namespace
} // namespace kestrane
