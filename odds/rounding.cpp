#include "odds/rounding.h"

#include "odds/fperror.h"

#include <cstdint>

namespace kestrane {

namespace {

double RoundMagnitudeToCents(double x)
{
    // The double nearest a hundredth lies a little above it; dividing by it
    // with a 64-bit significand is what decides which half cents go up.
    constexpr long double kCent = 0.01;
    // For x >= 0 the division and the addition cannot fail, and a product of
    // a whole part below 2^63 and a cent stays far inside the double range:
    // the one check needed is TruncToWhole's, which fails for NaN, infinity
    // and 2^63 or more. Checking each step besides cost more than the rounding.
    const long double q = x / kCent + 0.5L;
    return static_cast<double>(static_cast<long double>(TruncToWhole(q)) * kCent);
}

} // namespace

double RoundToCents(double x)
{
    const double cents = x < 0 ? -RoundMagnitudeToCents(-x) : RoundMagnitudeToCents(x);
    // A negative value that rounds to nothing shows as a plain 0.
    return cents == 0 ? 0.0 : cents;
}

} // namespace kestrane
