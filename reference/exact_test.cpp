// The exact model's own steps. Its rounding to a binary format: a binary value
// (a power-of-two denominator) is rounded by shifting its numerator, any other
// by division; both must give what the hardware gives when it narrows an
// extended value or divides two doubles. Its number texts from their digits.

#include "tests/support/case_name.h"

#include "reference/exact.h"
#include "reference/model.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kestrane::reference {
namespace {

using test::PrintTo;

struct Narrowing {
    const char* label;
    long double x;
};

class ExtendedToDouble : public testing::TestWithParam<Narrowing> {};

// An extended value rounded to double in rationals is the double the machine makes of it.
TEST_P(ExtendedToDouble, AsTheMachineNarrows)
{
    for (const long double x : {GetParam().x, -GetParam().x}) {
        const volatile double narrowed = static_cast<double>(x);
        EXPECT_EQ(RoundDouble(ExactLong(x)), Exact(narrowed)) << static_cast<double>(x);
        // An extended value is its own rounding to 64 bits.
        EXPECT_EQ(RoundExtended(ExactLong(x)), ExactLong(x));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExtendedToDouble,
    testing::Values(Narrowing{"one", 1.0L},
                    Narrowing{"tie to the even 1", 1.0L + std::ldexp(1.0L, -53)},
                    Narrowing{"tie up to the even neighbour", 1.0L + 3 * std::ldexp(1.0L, -53)},
                    Narrowing{"just above a tie", 1.0L + std::ldexp(1.0L, -53) + std::ldexp(1.0L, -63)},
                    Narrowing{"just below a tie", 1.0L + std::ldexp(1.0L, -53) - std::ldexp(1.0L, -64)},
                    Narrowing{"a whole number of 64 bits", 18446744073709551615.0L},
                    Narrowing{"a tenth", 0.1L},
                    Narrowing{"the smallest double", std::ldexp(1.0L, -1074)},
                    Narrowing{"half the smallest double, a tie to 0", std::ldexp(1.0L, -1075)},
                    Narrowing{"three halves of the smallest double", 3 * std::ldexp(1.0L, -1075)},
                    Narrowing{"a subnormal double with dropped bits", std::ldexp(0.7L, -1030)},
                    Narrowing{"the largest double", static_cast<long double>(DBL_MAX)},
                    Narrowing{"the smallest extended value", LDBL_TRUE_MIN}),
    test::LabelName{});

// A quotient of doubles, rounded as division rounds it: no power-of-two denominator.
TEST(RoundDouble, QuotientsAsTheMachineDivides)
{
    for (const auto& [a, b] : {std::pair{1.0, 3.0}, {2.0, 3.0}, {1e300, 7.0}, {1.0, 1e300}, {5e-324, 3.0}}) {
        const volatile double q = a / b;
        EXPECT_EQ(RoundDouble(Exact(a) / Exact(b)), Exact(q)) << a << " / " << b;
    }
}

// The examples beside ModelEighteenDigits and ModelNumberText, as written there.
TEST(ModelNumberText, DocExamples)
{
    const EighteenDigits minus = ModelEighteenDigits(-2.5);
    EXPECT_EQ(minus.digits, "250000000000000000");
    EXPECT_EQ(minus.exponent, 1);
    EXPECT_TRUE(minus.negative);
    EXPECT_EQ(ModelEighteenDigits(0).digits, "");
    EXPECT_EQ(ModelNumberText(ModelEighteenDigits(0), 15, '.'), "0");
    EXPECT_EQ(ModelNumberText(ModelEighteenDigits(999.5), 3, '.'), "1E3");
    EXPECT_EQ(ModelNumberText(999.5, 3, '.'), "1E3");
    EXPECT_EQ(ModelNumberText(1e15, 15, '.'), "1E15");
    EXPECT_EQ(ModelRoundToCents(0.125), 0.12);
    EXPECT_EQ(ModelRoundToCents(2.675), 2.67);
}

} // namespace
} // namespace kestrane::reference
