#include "tests/support/case_name.h"

#include "engine/matchodds.h"
#include "odds/fperror.h"

#include <gtest/gtest.h>

namespace kestrane::engine {
namespace {

TEST(MatchOdds, EveryMarketOfTheSmoothedRecords)
{
    // All zero: each count becomes 1, so 1, X, 2 are 2 out of 6 and the
    // double chances 4 out of 6.
    const MatchOdds odds = MatchOddsOf({{0, 0, 0, 0, 0, 0}});
    ASSERT_FALSE(odds.stopped);
    for (std::size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(odds.markets[m].eu, 3);
        EXPECT_EQ(odds.markets[m].uk, (Fraction{2, 1}));
        EXPECT_EQ(odds.markets[m].us, 200);
        EXPECT_EQ(odds.markets[m].probability, 33);
    }
    for (std::size_t m = 3; m < kMarkets; ++m) {
        EXPECT_EQ(odds.markets[m].eu, 1.5);
        EXPECT_EQ(odds.markets[m].uk, (Fraction{1, 2}));
        EXPECT_EQ(odds.markets[m].us, -200);
        EXPECT_EQ(odds.markets[m].probability, 67);
    }
}

struct StopRow {
    const char* name;
    std::array<std::int32_t, 6> counts;
    MatchOddsStep step;
    std::size_t market;
    const char* message;
};

void PrintTo(const StopRow& row, std::ostream* out)
{
    *out << row.name;
}

class MatchOddsStopTest : public testing::TestWithParam<StopRow> {};

TEST_P(MatchOddsStopTest, StopsAtTheFailingStep)
{
    const StopRow& row = GetParam();
    const MatchOdds odds = MatchOddsOf({row.counts});
    ASSERT_TRUE(odds.stopped);
    EXPECT_EQ(*odds.stopped, (Stop<MatchOddsStep>{row.step, row.market, {ErrorKind::Arithmetic, row.message}}));
    EXPECT_FALSE(odds.Has(row.market, row.step));
    if (row.step != MatchOddsStep::Counts) {
        EXPECT_TRUE(odds.Has(row.market, MatchOddsStep::Counts));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchOddsStopTest,
    testing::Values(
        // H = hw + al = 0: the odds against it divide by zero.
        StopRow{"no_home_results", {1, 1, 1, 1, 1, -1}, MatchOddsStep::EU, 0, kDivisionByZero},
        StopRow{"total_beyond_32_bits", {2147483647, 1, 1, 1, 1, 1}, MatchOddsStep::Counts, 0, kInvalidOperation},
        // H = 1 and A = -1, so the draws are every result: X's odds 0/2 have no moneyline.
        StopRow{"draws_every_result_no_moneyline", {2, 1, -2, 1, 1, -1}, MatchOddsStep::US, 1,
                kDivisionByZero}),
    test::RowName());

} // namespace
} // namespace kestrane::engine
