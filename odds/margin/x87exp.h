#pragma once
// e^x in long double to the same bit as glibc's expl, without its call.
// Internal to odds/margin. The power method takes about 140 exponentials a
// book of 30 outcomes, and expl spent half its time outside its one costly
// instruction (f2xm1): two loads of the control word for its two roundings
// to an integer, frndint itself, fscale, and the call, which sends the
// caller's sums through memory. Here the roundings to an integer add and take
// away 1.5 * 2^63 (under round to nearest and a 64-bit significand, which
// the caller checks once, as RoundsToNearestExtended, that is exactly what
// frndint gives), and the scaling by 2^n is a product with a double power of
// two, exact where the result is normal; the rest is expl's own sequence of
// operations in the same order, so every result is the same long double.
// x87exp_test compares the two on seeded arguments of every size.

#include <bit>
#include <cmath>
#include <cstdint>

namespace kestrane::margin {

// Whether the x87 unit rounds to nearest with a 64-bit significand, as the
// program leaves it: X87Exp equals expl only then.
//   RoundsToNearestExtended() -> true (the default control word, 0x037f)
inline bool RoundsToNearestExtended()
{
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return (control & 0x0f00) == 0x0300;
}

namespace detail {

// 1.5 * 2^63: x + this - this is x rounded to the nearest integer, ties to
// even, for |x| < 2^62, and the sum's significand holds that integer plus 0xc000000000000000.
constexpr long double kRoundingShift = 0x1.8p63L;

struct LongDoubleBits {
    std::uint64_t significand;
    std::uint64_t sign_exponent;
};

} // namespace detail

// expl(x), bit for bit, where RoundsToNearestExtended() holds.
//   X87Exp(1) -> 2.71828182845904523543L   X87Exp(-0.5L) -> expl(-0.5L)   X87Exp(1e5L) -> expl(1e5L) (inf)
inline long double X87Exp(long double x)
{
    // Outside this range expl takes other paths (1 + x, saturation, a result
    // or a power of two that is not a normal long double).
    if (!(std::fabs(x) >= 0x1p-67L && std::fabs(x) <= 700))
        return std::exp(x);
    // log2(e) as fldl2e loads it, and glibc's split of it into a part of 16
    // bits and the rest, which takes the argument's reduction past 64 bits.
    constexpr long double kLog2e = 0xb8aa3b295c17f0bcp-63L;
    constexpr long double kLog2eHigh = 0x1.7154p0L;
    constexpr long double kLog2eLow = 0xeca5705fc2eefa20p-81L;
    const long double shifted = x * kLog2e + detail::kRoundingShift;
    const long double n = shifted - detail::kRoundingShift;
    const long double xi = (x + detail::kRoundingShift) - detail::kRoundingShift;
    const long double reduced = kLog2eLow * x + (kLog2eHigh * (x - xi) + (kLog2eHigh * xi - n));
    long double power = reduced;
    asm("f2xm1" : "+t"(power));
    power = power + 1;
    const auto bits = std::bit_cast<detail::LongDoubleBits>(shifted);
    const auto exponent = static_cast<std::int64_t>(bits.significand - 0xc000000000000000ULL);
    return power * std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

} // namespace kestrane::margin
