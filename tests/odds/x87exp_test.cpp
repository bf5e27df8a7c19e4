// The inline exponential of the power method against glibc's expl, which it
// must equal to the bit: on seeded arguments of each size it works on, at
// the ends of its range, and outside it, where it hands over to expl.

#include "odds/margin/x87exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace kestrane::margin {
namespace {

// Equal as stored (sign, exponent and all 64 significand bits), NaNs too.
bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(X87Exp, ProgramLeavesRoundToNearestExtended)
{
    EXPECT_TRUE(RoundsToNearestExtended());
}

TEST(X87Exp, Log2eAsFldl2eLoadsIt)
{
    // The split of log2(e) is expl's; its whole is the unit's own constant.
    long double loaded = 0;
    asm("fldl2e" : "=t"(loaded));
    EXPECT_TRUE(SameBits(X87Exp(1), std::exp(1.0L)));
    EXPECT_EQ(loaded, 0xb8aa3b295c17f0bcp-63L);
}

struct Range {
    std::string name;
    int least_exponent; // arguments of magnitude 2^least to 2^most
    int most_exponent;
};

class X87ExpRange : public testing::TestWithParam<Range> {};

TEST_P(X87ExpRange, SameAsExpl)
{
    const Range& range = GetParam();
    std::mt19937_64 random(20270104 + range.least_exponent);
    std::uniform_real_distribution<long double> unit(1, 2);
    std::uniform_int_distribution<int> exponent(range.least_exponent, range.most_exponent - 1);
    int differ = 0;
    for (int i = 0; i < 200000; ++i) {
        const long double x = std::ldexp(unit(random), exponent(random)) * (random() % 2 == 0 ? 1 : -1);
        if (!SameBits(X87Exp(x), std::exp(x)) && ++differ <= 5)
            ADD_FAILURE() << "x = " << std::hexfloat << x << ": " << X87Exp(x) << " beside expl's " << std::exp(x);
    }
    EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeded, X87ExpRange,
                         testing::Values(Range{"BelowItsRange", -90, -67}, Range{"Tiny", -67, -30},
                                         Range{"Small", -30, -1}, Range{"PowerMethodArguments", -1, 4},
                                         Range{"Large", 4, 10}, Range{"TowardsOverflow", 10, 15}),
                         [](const testing::TestParamInfo<Range>& info) { return info.param.name; });

class X87ExpPoint : public testing::TestWithParam<long double> {};

TEST_P(X87ExpPoint, SameAsExpl)
{
    const long double x = GetParam();
    EXPECT_TRUE(SameBits(X87Exp(x), std::exp(x))) << std::hexfloat << x;
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(Edges, X87ExpPoint,
                         testing::Values(0.0L, -0.0L, 0x1p-67L, -0x1p-67L, 0x1.fffffffffffffffep-68L, 0.5L, -0.5L,
                                         0.34657359027997265471L, 1, -1, 700, -700, 700.0000000001L, 11356,
                                         -11355, -11400, 1e5L, -1e5L, kInfinity, -kInfinity,
                                         std::numeric_limits<long double>::quiet_NaN()));

} // namespace
} // namespace kestrane::margin
