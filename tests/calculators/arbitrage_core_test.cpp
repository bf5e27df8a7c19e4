#include "tests/support/case_name.h"

#include "calculators/arbcalc/arbitrage_core.h"
#include "odds/entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrane {
namespace {

// A price as the window reads it from its field: any notation, 0 when empty.
double Eu(const char* text)
{
    return EditToDec(text, '.').value;
}

struct ArbitrageRow {
    const char* name;
    int outcomes;
    std::array<double, 4> odds;
    int multiplier;
    char separator;
    std::vector<FieldWrite> writes;
    std::optional<ProfitColour> colour;
};

void PrintTo(const ArbitrageRow& row, std::ostream* out)
{
    *out << row.name;
}

class CalcArbitrageTest : public testing::TestWithParam<ArbitrageRow> {};

TEST_P(CalcArbitrageTest, WritesInOrder)
{
    const ArbitrageRow& row = GetParam();
    const ArbitrageResult result = CalcArbitrage(row.outcomes, row.odds, row.multiplier, row.separator);
    EXPECT_EQ(result.writes, row.writes);
    EXPECT_EQ(result.colour, row.colour);
}

constexpr auto Green = ProfitColour::Green;

// The worked examples of the command-line tests hold the common cases; these
// are the edges that only the computation can be handed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcArbitrageTest,
    testing::Values(
        // The colour follows the unrounded profit: a hundredth of a cent is a profit.
        ArbitrageRow{"profit_below_half_a_cent_shows_0_on_green", 2, {2.0001, 2.0, 0, 0}, 1, '.',
                     {{"EditS1", "2"}, {"EditS2", "2"}, {"EditST", "4"},
                      {"EditW1", "4"}, {"EditW2", "4"}, {"EditWT", "0"}},
                     Green},
        ArbitrageRow{"decimal_comma_separator", 2, {2.10, 2.10, 0, 0}, 1, ',',
                     {{"EditS1", "2"}, {"EditS2", "2"}, {"EditST", "4"},
                      {"EditW1", "4,2"}, {"EditW2", "4,2"}, {"EditWT", "0,2"}},
                     Green},
        // Only the chosen columns count; what stands in the others does not.
        ArbitrageRow{"columns_beyond_the_outcome_count_ignored", 2, {2.10, 2.10, -5, 0}, 1, '.',
                     {{"EditS1", "2"}, {"EditS2", "2"}, {"EditST", "4"},
                      {"EditW1", "4.2"}, {"EditW2", "4.2"}, {"EditWT", "0.2"}},
                     Green},
        // The multiplied sum is beyond the double range before any stake is known.
        ArbitrageRow{"prices_overflowing_the_sum_write_nothing", 2, {1e308, 1e308, 0, 0}, 1, '.', {},
                     std::nullopt},
        ArbitrageRow{"first_price_rejected_guard", 2, {Eu("1/0"), 2.10, 0, 0}, 100, '.', {}, std::nullopt},
        ArbitrageRow{"fourth_price_zero_guard", 4, {3.0, 4.5, 5.0, 0}, 1, '.', {}, std::nullopt},
        ArbitrageRow{"negative_price_guard", 2, {Eu("3/-1"), 2.10, 0, 0}, 100, '.', {}, std::nullopt}),
    test::RowName());

struct MultiplierRow {
    const char* name;
    const char* text;
    int multiplier;
};

void PrintTo(const MultiplierRow& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class MultiplierFromTextTest : public testing::TestWithParam<MultiplierRow> {};

TEST_P(MultiplierFromTextTest, WholeNumberInBounds)
{
    EXPECT_EQ(MultiplierFromText(GetParam().text), GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MultiplierFromTextTest,
    testing::Values(MultiplierRow{"plain_100", "100", 100},
                    MultiplierRow{"signed_with_leading_zeros", "+007", 7},
                    MultiplierRow{"leading_blank", " 12", 12},
                    MultiplierRow{"upper_bound", "99999", 99999},
                    MultiplierRow{"above_bound_held", "123456", 99999},
                    MultiplierRow{"zero_held_to_1", "0", 1},
                    MultiplierRow{"negative_held_to_1", "-5", 1},
                    MultiplierRow{"empty_counts_as_1", "", 1},
                    MultiplierRow{"lone_minus_counts_as_1", "-", 1},
                    MultiplierRow{"decimal_counts_as_1", "2.5", 1},
                    MultiplierRow{"letters_count_as_1", "abc", 1},
                    MultiplierRow{"trailing_blank_counts_as_1", "12 ", 1}),
    test::RowName());

// The button's outcome: the fields read and warned about in column order,
// then the calculation, ending one of three ways.
TEST(ArbitrageOutcome, ProfitColoursTheSureProfitField)
{
    const Outcome outcome = ArbitrageOutcome({2, "100", {"2.10", "2.10", "", ""}}, '.');
    EXPECT_TRUE(outcome.warnings.empty());
    EXPECT_EQ(outcome.writes.size(), 6U);
    EXPECT_EQ(outcome.colour, (ColourWrite{"EditWT", FieldColour::LightGreen}));
    EXPECT_EQ(outcome.ending, Ending::Complete);
}

TEST(ArbitrageOutcome, RejectedEntriesWarnInFieldOrderThenNoResult)
{
    const Outcome outcome = ArbitrageOutcome({3, "100", {"2.5", "x", "1/0", ""}}, '.');
    const std::vector<FieldWarning> warnings{{"EditO2", "x is an invalid value\rExample: +200 or -150"},
                                             {"EditO3", "1/0 is an invalid value\rExample: 4/5 or 2/1"}};
    EXPECT_EQ(outcome.warnings, warnings);
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_FALSE(outcome.colour);
    EXPECT_EQ(outcome.ending, Ending::NoResult);
}

TEST(ArbitrageOutcome, StakeTooLargeStopsWithoutColour)
{
    const Outcome outcome = ArbitrageOutcome({2, "100", {"2", "0.0000000000000001", "", ""}}, '.');
    EXPECT_EQ(outcome.writes, (std::vector<FieldWrite>{{"EditS1", "100"}}));
    EXPECT_FALSE(outcome.colour);
    EXPECT_EQ(outcome.ending, Ending::Stopped);
}

TEST(ArbitrageOutcome, MultiplierTextReadAsTheWindowReadsIt)
{
    const Outcome outcome = ArbitrageOutcome({2, "", {"2.10", "2.10", "", ""}}, '.');
    ASSERT_FALSE(outcome.writes.empty());
    EXPECT_EQ(outcome.writes.front(), (FieldWrite{"EditS1", "2"}));
}

} // namespace
} // namespace kestrane
