#include "odds/rounding.h"

#include "odds/fperror.h"

namespace kestrane {

namespace {

double RoundMagnitudeToCents(double x)
{
    // The double nearest a hundredth lies a little above it; dividing by it
    // with a 64-bit significand is what decides which half cents go up.
    constexpr long double kCent = 0.01;
    // From 2^63 up, neighbouring extended values are 1 apart: adding 2^63 and
    // taking it away again rounds a smaller quotient to a whole number, ties
    // to the even neighbour, in two plain additions instead of a round-to-
    // integer instruction or a conversion through a 64-bit integer.
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    const long double q = x / kCent + 0.5L;
    // For x >= 0 the division, the addition and the product below cannot
    // fail. The one check: a quotient that is NaN, infinite or 2^63 or more
    // has no 64-bit whole part.
    if (!(q < kTwoTo63)) [[unlikely]]
        ThrowInvalidOperation();
    long double whole = (q + kTwoTo63) - kTwoTo63;
    if (whole > q)
        whole -= 1; // rounded up: step back to the whole part
    return static_cast<double>(whole * kCent);
}

} // namespace

double RoundToCents(double x)
{
    const double cents = x < 0 ? -RoundMagnitudeToCents(-x) : RoundMagnitudeToCents(x);
    // A negative value that rounds to nothing shows as a plain 0.
    return cents == 0 ? 0.0 : cents;
}

} // namespace kestrane
