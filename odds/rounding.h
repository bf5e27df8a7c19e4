#pragma once
// Rounding of displayed decimal results to cents.

#include "odds/fperror.h"

namespace kestrane {

// x rounded to two decimal places the way every displayed result is: x is
// divided by the double nearest 0.01 (slightly above it) in extended
// precision, 0.5 is added, the quotient is truncated to a 64-bit whole number
// and multiplied back. Negative values are the mirror image; zero has no sign.
// A quotient of 2^63 or more (x of about 9.2e16) fails with an Arithmetic error
// "Invalid floating point operation". The result is the double nearest
// n * f, which need not be the double nearest the decimal cents; GeneralText
// shows it as those cents all the same.
//   RoundToCents(1.234) -> 1.23     RoundToCents(0.125) -> 0.12
//   RoundToCents(2.675) -> 2.67     RoundToCents(54.655) -> 54.660000000000004 (shown 54.66)
//   RoundToCents(-1.236) -> -1.24   RoundToCents(-0.004) -> 0
inline double RoundToCents(double x);

// Every figure shown passes through here, so it is inline: the call would cost
// as much as the rounding.

namespace detail {

inline double RoundMagnitudeToCents(double x)
{
    // The double nearest a hundredth lies a little above it; dividing by it
    // with a 64-bit significand is what decides which half cents go up.
    constexpr long double kCent = 0.01;
    // The quotient grows with x, so the doubles whose quotient reaches 2^63
    // start at a fixed bound: this one divides to exactly 2^63, and the
    // double below it (16 less) to about 1600 less.
    constexpr double kNoWholePart = 92233720368547760.0;
    // For x >= 0 the division, the addition and the product below cannot
    // fail. The one check: an x that is NaN, infinite or gives a quotient of
    // 2^63 or more, which has no 64-bit whole part. It is made on the double
    // before the division, so that the arithmetic need not wait for it.
    if (!(x < kNoWholePart)) [[unlikely]]
        ThrowInvalidOperation();
    const long double q = x / kCent + 0.5L;
    return static_cast<double>(WholeOfMagnitude(q) * kCent);
}

} // namespace detail

inline double RoundToCents(double x)
{
    // A negative value is taken from 0 instead of negated, so that one that
    // rounds to nothing gives a plain 0 (0 - 0 is +0) without a test of the
    // result, which cost as much as the rounding (docs/performance.md).
    return x < 0 ? 0.0 - detail::RoundMagnitudeToCents(-x) : detail::RoundMagnitudeToCents(x);
}

} // namespace kestrane
