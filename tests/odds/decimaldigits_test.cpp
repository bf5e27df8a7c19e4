/*
 * Checks how a number is turned into its leading decimal digits and an exponent. ExactDigits is
 * the fast way and may decline a value by returning false; where it answers, it must agree with
 * PrintedDigits. Seeded random values and the close neighbours of powers of ten go through both. A
 * small table then pins DecimalDigits, also for values far outside the fast range, and the last
 * test pins the powers of ten as doubles.
 */
#include "odds/decimaldigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace kestrane {
namespace {

// The fast path against the C library's printing, wherever the fast path
// answers: random significands at every exponent it covers, the neighbours
// of each power of ten, and every digit count.
TEST(DecimalDigits, FastPathEqualsPrintedDigitsOnSeededValues)
{
    // A fixed seed repeats the same values in each run, so a failure can be found again.
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<int> exponents(-40, 64);
    int answered = 0;
    for (int i = 0; i < 200000; ++i) {
        const int count = 1 + static_cast<int>(random() % 18);
        // Setting the top bit gives a full 64-bit significand, and the shift by 63 places the
        // value from 2^e up to 2^(e+1).
        const long double extended = std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)),
                                                exponents(random) - 63);
        // Builds a positive double from random fraction bits and a stored exponent of 990 to 1089.
        // Less the bias of 1023 that is 2^-33 to 2^66.
        const double narrow = std::bit_cast<double>((random() & 0x000FFFFFFFFFFFFFull)
                                                    | (std::uint64_t{static_cast<unsigned>(990 + random() % 100)} << 52));
        LeadingDigits fast;
        if (ExactDigits(extended, count, fast)) {
            ++answered;
            ASSERT_EQ(fast, PrintedDigits(extended, count)) << static_cast<double>(extended) << " to " << count;
        }
        if (ExactDigits(narrow, count, fast)) {
            ++answered;
            ASSERT_EQ(fast, PrintedDigits(narrow, count)) << narrow << " to " << count;
        }
    }
    // Up to 400000 answers are possible. Without this check a fast path that declined everything
    // would pass.
    EXPECT_GT(answered, 200000); // most values lie in the fast path's range
    for (int p = -10; p <= 17; ++p) {
        long double below = std::pow(10.0L, p);
        long double above = below;
        for (int step = 0; step < 40; ++step) {
            // Just below a power of ten rounding can carry into a new digit: 1000 less one step,
            // to 3 digits, is 100 with exponent 3.
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, INFINITY);
            for (const int count : {3, 15, 17, 18}) {
                LeadingDigits fast;
                if (ExactDigits(below, count, fast)) {
                    ASSERT_EQ(fast, PrintedDigits(below, count)) << "below 10^" << p;
                }
                if (ExactDigits(above, count, fast)) {
                    ASSERT_EQ(fast, PrintedDigits(above, count)) << "above 10^" << p;
                }
            }
        }
    }
}

struct DigitsRow {
    const char* name;
    long double value;
    int count;
    // The digits as a whole number, then the power of ten of the first one: 0.125 to 2 digits is
    // {12, -1}.
    LeadingDigits digits;
};

void PrintTo(const DigitsRow& row, std::ostream* out)
{
    *out << row.name;
}

class DecimalDigitsTest : public testing::TestWithParam<DigitsRow> {};

TEST_P(DecimalDigitsTest, RoundedToNearestTiesToEven)
{
    EXPECT_EQ(DecimalDigits(GetParam().value, GetParam().count), GetParam().digits);
}

// The ties are exact in binary. 9999.5 lies between 9999 and 10000 and goes to the even 10000,
// kept in 4 digits as 1000 with exponent 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalDigitsTest,
    testing::Values(DigitsRow{"half", 0.5L, 17, {50000000000000000, -1}},
                    DigitsRow{"tie_to_even_down", 0.125L, 2, {12, -1}},
                    DigitsRow{"tie_to_even_up", 0.375L, 2, {38, -1}},
                    DigitsRow{"carry_past_the_nines", 9999.5L, 4, {1000, 4}},
                    DigitsRow{"below_the_fast_range", 1e-300L, 3, {100, -300}},
                    DigitsRow{"above_the_fast_range", 1e300L, 1, {1, 300}}),
    [](const testing::TestParamInfo<DigitsRow>& info) { return std::string(info.param.name); });

TEST(DoublePowerOfTen, ExactFromOneUpAndNearestBelow)
{
    // 10^22 is the largest power of ten that a double holds exactly; 0.1 is only the nearest
    // double.
    EXPECT_EQ(DoublePowerOfTen(0), 1);
    EXPECT_EQ(DoublePowerOfTen(22), 1e22);
    EXPECT_EQ(DoublePowerOfTen(-1), 0.1);
    EXPECT_EQ(DoublePowerOfTen(-11), 1e-11);
}

} // namespace
} // namespace kestrane
