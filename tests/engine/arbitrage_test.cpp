/*
 * Checks the stakes that make each outcome pay the same. The expected figures follow one rule: the
 * payout is the amount given times the sum of the prices, and each stake is that payout divided by
 * its own price. A bad price is refused as an error, whereas arithmetic that fails part way
 * returns an ok result that records where it stopped and keeps the earlier figures.
 */
#include "tests/support/case_name.h"

#include "engine/arbitrage.h"
#include "odds/fperror.h"

#include <gtest/gtest.h>

namespace kestrane::engine {
namespace {

TEST(Arbitrage, FiguresAsNumbers)
{
    // The payout is 100 * (2.10 + 2.10) = 420, each stake 420 / 2.10 = 200, and the profit 420 -
    // 400 = 20. The unused places stay 0.
    const Result<ArbitrageStakes> r = Arbitrage({2, {2.10, 2.10, 0, 0}, 100});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcomes, 2);
    EXPECT_EQ(r->stakes, (std::array<double, 4>{200, 200, 0, 0}));
    EXPECT_EQ(r->total, 400);
    EXPECT_EQ(r->winPays, (std::array<double, 4>{420, 420, 0, 0}));
    EXPECT_EQ(r->profit, 20);
    EXPECT_TRUE(r->profitable);
    EXPECT_FALSE(r->stopped);
}

// The total is the sum of the unrounded stakes, rounded once: here a cent
// above the sum of the stakes shown (376.92 + 376.92 + 213.04 = 966.88).
TEST(Arbitrage, TotalFromTheUnroundedStakes)
{
    const Result<ArbitrageStakes> r = Arbitrage({3, {1.3, 1.3, 2.3, 0}, 100});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->stakes, (std::array<double, 4>{376.92, 376.92, 213.04, 0}));
    EXPECT_EQ(r->total, 966.89);
}

TEST(Arbitrage, ExactlyNoProfitIsNotProfitable)
{
    const Result<ArbitrageStakes> r = Arbitrage({2, {2.0, 2.0, 0, 0}, 100});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->profit, 0);
    EXPECT_FALSE(r->profitable);
}

// A count out of range is moved to the nearer limit, not refused: 1 becomes 2 and 9 becomes 4.
TEST(Arbitrage, OutcomesHeldToTwoToFour)
{
    EXPECT_EQ(Arbitrage({1, {2, 2, 2, 2}, 1})->outcomes, 2);
    EXPECT_EQ(Arbitrage({9, {2, 2, 2, 2}, 1})->outcomes, 4);
}

TEST(Arbitrage, PriceNotAboveZeroRefusedByName)
{
    // Only prices within the count are checked: the third is refused here, numbered from 1 in the
    // message, while a zero in an unused place passes in the tests above.
    const Result<ArbitrageStakes> r = Arbitrage({3, {2.5, 3.4, 0, 0}, 100});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), (Error{ErrorKind::Input, "odds 3 is not above 0"}));
}

struct StopRow {
    const char* name;
    ArbitrageInput input;
    ArbitrageStep step;
    std::size_t column;
    const char* message;
};

void PrintTo(const StopRow& row, std::ostream* out)
{
    *out << row.name;
}

class ArbitrageStopTest : public testing::TestWithParam<StopRow> {};

TEST_P(ArbitrageStopTest, KeepsFiguresBeforeIt)
{
    const StopRow& row = GetParam();
    const Result<ArbitrageStakes> r = Arbitrage(row.input);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r->stopped);
    EXPECT_EQ(*r->stopped, (Stop<ArbitrageStep>{row.step, row.column, {ErrorKind::Arithmetic, row.message}}));
    // Column 0 has no earlier figure in its step to look for; for a later column, the one just
    // before it must have been kept.
    EXPECT_TRUE(row.column == 0 || r->Has(row.step, row.column - 1));
    EXPECT_FALSE(r->Has(row.step, row.column));
    EXPECT_FALSE(r->Has(ArbitrageStep::Profit));
}

// In the first row 1e308 + 1e308 exceeds the largest double, about 1.8e308. In the second the
// first stake, 200 / 2 = 100, is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArbitrageStopTest,
    testing::Values(
        StopRow{"sum_beyond_the_double_range", {2, {1e308, 1e308, 0, 0}, 1}, ArbitrageStep::Sum, 0, kOverflow},
        // The second stake, about 2e18, is too large to round to cents.
        StopRow{"stake_too_large_for_cents", {2, {2, 1e-16, 0, 0}, 100}, ArbitrageStep::Stake, 1,
                kInvalidOperation}),
    test::RowName());

} // namespace
} // namespace kestrane::engine
