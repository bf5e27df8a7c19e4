#include "tests/support/case_name.h"

#include "odds/fperror.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrane {
namespace {

using test::PrintTo;

struct CentsRow {
    const char* label;
    double x;
    const char* shown;  // GeneralText of the rounded value
};

class RoundToCentsTest : public testing::TestWithParam<CentsRow> {};

TEST_P(RoundToCentsTest, ShowsTheRoundedCents)
{
    EXPECT_EQ(GeneralText(RoundToCents(GetParam().x), '.'), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToCentsTest,
    testing::Values(CentsRow{"1.234 -> 1.23", 1.234, "1.23"},
                    CentsRow{"1.236 -> 1.24", 1.236, "1.24"},
                    CentsRow{"2.5 -> 2.5", 2.5, "2.5"},
                    CentsRow{"21.75 -> 21.75", 21.75, "21.75"},
                    CentsRow{"0.005 -> 0.01", 0.005, "0.01"},
                    CentsRow{"0.004 -> 0", 0.004, "0"},
                    // Binary half cent: the divisor above a hundredth pulls it down.
                    CentsRow{"0.125 -> 0.12", 0.125, "0.12"},
                    CentsRow{"2.675 -> 2.67", 2.675, "2.67"},
                    CentsRow{"0.015 -> 0.01", 0.015, "0.01"},
                    CentsRow{"1.115 -> 1.11", 1.115, "1.11"},
                    CentsRow{"1.455 -> 1.46", 1.455, "1.46"},
                    CentsRow{"10.005 -> 10.01", 10.005, "10.01"},
                    // Exact arithmetic would give 54.65.
                    CentsRow{"54.655 -> 54.66", 54.655, "54.66"},
                    CentsRow{"100/1.45 -> 68.97", 100 / 1.45, "68.97"},
                    CentsRow{"123.456 -> 123.46", 123.456, "123.46"},
                    CentsRow{"1.005 -> 1", 1.005, "1"},
                    CentsRow{"-1.234 -> -1.23", -1.234, "-1.23"},
                    CentsRow{"-1.236 -> -1.24", -1.236, "-1.24"},
                    CentsRow{"-10 -> -10", -10, "-10"},
                    CentsRow{"-0.004 -> 0", -0.004, "0"},
                    CentsRow{"0 -> 0", 0, "0"},
                    CentsRow{"1e15/3 -> 333333333333333", 1e15 / 3, "333333333333333"},
                    CentsRow{"9e16 -> 9E16", 9e16, "9E16"}),
    test::LabelName{});

TEST(RoundToCents, NegativeResultMirrorsPositive)
{
    for (const double x : {0.125, 2.675, 54.655, 1.455, 0.005, 123.456})
        EXPECT_EQ(RoundToCents(-x), -RoundToCents(x)) << x;
}

TEST(RoundToCents, ZeroResultHasNoSign)
{
    EXPECT_FALSE(std::signbit(RoundToCents(-0.004)));
    EXPECT_FALSE(std::signbit(RoundToCents(-0.0)));
}

TEST(RoundToCents, ValueWhoseQuotientPassesInt64Fails)
{
    // The last double whose quotient stays below 2^63, and the next one.
    EXPECT_EQ(RoundToCents(92233720368547744.0), 92233720368547744.0);
    EXPECT_EQ(test::ErrorText([] { RoundToCents(92233720368547760.0); }), kInvalidOperation);
    EXPECT_EQ(test::ErrorText([] { RoundToCents(1e17); }), kInvalidOperation);
    EXPECT_EQ(test::ErrorText([] { RoundToCents(-1e17); }), kInvalidOperation);
}

TEST(RoundToCents, NotANumberFails)
{
    EXPECT_EQ(test::ErrorText([] { RoundToCents(std::nan("")); }), kInvalidOperation);
}

} // namespace
} // namespace kestrane
