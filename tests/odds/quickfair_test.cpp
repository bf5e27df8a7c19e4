// The closed forms' long double path: it gives an answer only where that is
// the wide computation's answer to the bit, refusals included, and leaves
// the rest to it. And the neighbouring double that the wide path rounds with.

#include "odds/margin/quick.h"
#include "odds/margin/shape.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace kestrane::margin {
namespace {

TEST(SureDouble, SettledOnlyAwayFromHalfway)
{
    EXPECT_EQ(SureDouble({0.5L, 0}), 0.5);
    // Exactly halfway between 1 and the next double up: in doubt.
    EXPECT_FALSE(SureDouble({1 + 0x1p-53L, 0x1p-70L}));
    // A bound that reaches past halfway: in doubt.
    EXPECT_FALSE(SureDouble({1 + 0x1p-54L, 0x1p-54L}));
    EXPECT_FALSE(SureDouble({0, 0}));
}

void ExpectSameBook(const FairBook& quick, const FairBook& wide, const std::vector<double>& prices)
{
    SCOPED_TRACE(testing::PrintToString(prices));
    EXPECT_EQ(quick.probabilities, wide.probabilities);
    EXPECT_EQ(quick.fair_odds, wide.fair_odds);
    EXPECT_EQ(quick.margin, wide.margin);
    EXPECT_EQ(quick.parameter, wide.parameter);
    EXPECT_EQ(quick.error, wide.error);
}

constexpr MarginMethod kClosedForms[] = {MarginMethod::Basic, MarginMethod::Additive, MarginMethod::Wpo,
                                         MarginMethod::BalancedBook, MarginMethod::Goto};

TEST(QuickFairOdds, SameAsTheWideComputationWhereItAnswers)
{
    const std::vector<double> book{1.90, 1.90};
    const auto quick = QuickFairOdds(MarginMethod::Basic, book);
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->probabilities, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(quick->fair_odds, (std::vector<double>{2, 2}));
    EXPECT_EQ(quick->margin, 0.052631578947368474);
    EXPECT_FALSE(QuickFairOdds(MarginMethod::Shin, book));

    const std::vector<double> books[] = {{1.45, 2.75, 7.5}, {1.01, 1.01}, {3.1, 3.3, 2.4}, {1.2, 6.5, 13, 26}};
    for (const MarginMethod method : kClosedForms) {
        for (const auto& prices : books) {
            if (const auto quick_book = QuickFairOdds(method, prices)) // else in doubt: the wide computation answers
                ExpectSameBook(*quick_book, WideFairOdds(method, prices), prices);
        }
    }
}

// Books of 2 to 30 prices from just above 1 to long shots, margins from
// below 0 to far above it: many are refused by some method, and a few are
// left in doubt.
TEST(QuickFairOdds, SameAsTheWideComputationOnSeededBooks)
{
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<std::size_t> count(kFewestPrices, kMostPrices);
    std::uniform_real_distribution<double> unit(0, 1);
    int answered = 0;
    int refused = 0;
    for (int b = 0; b < 4000; ++b) {
        std::vector<double> prices(count(random));
        for (double& price : prices)
            price = unit(random) < 0.3 ? 1 + unit(random) * 0.2 : 1 + std::exp(unit(random) * 6);
        for (const MarginMethod method : kClosedForms) {
            const auto quick = QuickFairOdds(method, prices);
            if (!quick)
                continue;
            ++answered;
            refused += quick->error.has_value();
            ExpectSameBook(*quick, WideFairOdds(method, prices), prices);
        }
    }
    // Books settled in long double, refusals among them, were compared.
    EXPECT_GT(answered, refused);
    EXPECT_GT(refused, 0);
}

// A book some outcome of which the method surely takes below 0 is refused
// as the wide computation refuses it, naming the outcome.
TEST(QuickFairOdds, RefusedBooksAsTheWideComputationRefusesThem)
{
    const std::vector<double> book{1.1494252873563218, 5, 10, 20, 50, 100};
    const auto quick = QuickFairOdds(MarginMethod::Additive, book);
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->error, "outcome 5 would get a probability of 0 or below");
    EXPECT_EQ(quick->margin, 0.25000000000000006);
    ExpectSameBook(*quick, WideFairOdds(MarginMethod::Additive, book), book);
}

} // namespace
} // namespace kestrane::margin

namespace kestrane::margin {
namespace {

// The neighbour found from the bits is std::nextafter's, each way, at the
// ends of the range and around the powers of two where the spacing changes.
TEST(NextDouble, IsNextAfterEachWay)
{
    const double values[] = {1.0,          -1.0,        0.5,     1.9999999999999998, 2.0, -2.0, 1e308,
                             DBL_MAX,      -DBL_MAX,    DBL_MIN, -DBL_MIN,           4.9406564584124654e-324,
                             -4.9406564584124654e-324, 1.6666666666666667, 3.0e-310};
    for (const double d : values) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(NextDouble(d, true)), std::bit_cast<std::uint64_t>(std::nextafter(d, INFINITY))) << d;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(NextDouble(d, false)), std::bit_cast<std::uint64_t>(std::nextafter(d, -INFINITY))) << d;
    }
}

} // namespace
} // namespace kestrane::margin
