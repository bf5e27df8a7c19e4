#include "odds/rounding.h"

#include "odds/fperror.h"

#include <cstdint>

namespace kestrane {

namespace {

double RoundMagnitudeToCents(double x)
{
    // The double nearest a hundredth lies a little above it; dividing by it
    // with a 64-bit significand is what decides which half cents go up.
    constexpr double kCent = 0.01;
    const long double q = Add(Div(x, kCent), 0.5L);
    // A quotient of 2^63 or more has no 64-bit whole part and fails.
    const std::int64_t n = TruncToWhole(q);
    return ToDouble(Mul(static_cast<long double>(n), kCent));
}

} // namespace

double RoundToCents(double x)
{
    const double cents = x < 0 ? -RoundMagnitudeToCents(-x) : RoundMagnitudeToCents(x);
    // A negative value that rounds to nothing shows as a plain 0.
    return cents == 0 ? 0.0 : cents;
}

} // namespace kestrane
