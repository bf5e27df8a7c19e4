// The Jensen-Shannon series two at a time against the plain one at a time,
// which it must equal to the bit, on seeded arguments of every size the
// method meets and at the edges of the series' range; and the count of terms
// against the plain sum's own stop.

#include "odds/margin/entropygap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace kestrane::margin {
namespace {

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

void ExpectSameAsPlain(long double a, long double b)
{
    long double gap_a = -1;
    long double gap_b = -1;
    HalfEntropyGaps(a, b, gap_a, gap_b);
    EXPECT_TRUE(SameBits(gap_a, HalfEntropyGap(a))) << std::hexfloat << a << " beside " << b;
    EXPECT_TRUE(SameBits(gap_b, HalfEntropyGap(b))) << std::hexfloat << b << " beside " << a;
}

struct Magnitudes {
    std::string name;
    int least_exponent; // arguments of magnitude 2^least to 2^-1
};

class EntropyGapPair : public testing::TestWithParam<Magnitudes> {};

TEST_P(EntropyGapPair, SameAsOneAtATime)
{
    std::mt19937_64 random(20270104 - GetParam().least_exponent);
    std::uniform_real_distribution<long double> unit(1, 2);
    std::uniform_int_distribution<int> exponent(GetParam().least_exponent, -2);
    const auto draw = [&] { return std::ldexp(unit(random), exponent(random)) * (random() % 2 == 0 ? 1 : -1); };
    for (int i = 0; i < 100000; ++i) {
        const long double a = draw();
        const long double b = draw();
        ExpectSameAsPlain(a, b);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, EntropyGapPair,
                         testing::Values(Magnitudes{"MovesOfAFewPercent", -8}, Magnitudes{"SmallMargins", -40},
                                         Magnitudes{"TinyMargins", -80}, Magnitudes{"BelowDoubleRange", -9000}),
                         [](const testing::TestParamInfo<Magnitudes>& info) { return info.param.name; });

class EntropyGapEdge : public testing::TestWithParam<std::pair<long double, long double>> {};

TEST_P(EntropyGapEdge, SameAsOneAtATime)
{
    ExpectSameAsPlain(GetParam().first, GetParam().second);
}

constexpr long double kBelowHalf = 0.5L - 0x1p-65L;

// Zeros, the largest arguments of the series, the log form beside the series,
// squares that round up to the next power of two as doubles, and subnormals.
INSTANTIATE_TEST_SUITE_P(Edges, EntropyGapEdge,
                         testing::Values(std::pair{0.0L, 0.0L}, std::pair{-0.0L, 0.1L}, std::pair{kBelowHalf, -kBelowHalf},
                                         std::pair{0.5L, 0.01L}, std::pair{0.01L, -0.75L}, std::pair{1.0L, 0.2L},
                                         std::pair{0x1.fffffffffffffffep-4L, 0x1p-4L},
                                         std::pair{0x1.fffffffffffffffep-37L, 0x1.6a09e667f3bcc908p-36L},
                                         std::pair{std::numeric_limits<long double>::denorm_min(), 0.3L},
                                         std::pair{0x1p-8000L, 0x1p-36L}));

TEST(SeriesTerms, EnoughForThePlainSumsStop)
{
    // The plain sum's count of terms, never more than SeriesTerms gives.
    std::mt19937_64 random(20270105);
    std::uniform_real_distribution<long double> unit(1, 2);
    std::uniform_int_distribution<int> exponent(-90, -3);
    for (int i = 0; i < 100000; ++i) {
        const long double square = std::ldexp(unit(random), exponent(random));
        int stop = 1;
        long double power = square;
        long double sum = 0;
        for (; stop < 80; ++stop) {
            const long double term = power * detail::kSeries[stop];
            sum += term;
            if (term < sum * 1e-21L)
                break;
            power *= square;
        }
        ASSERT_GE(SeriesTerms(square), stop) << std::hexfloat << square;
        ASSERT_LE(SeriesTerms(square), stop + 2) << std::hexfloat << square; // a term or two more at most
    }
}

} // namespace
} // namespace kestrane::margin
