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
    long double q = Div(x, kCent);
    q = Add(q, 0.5L);
    if (!(q < 9223372036854775808.0L))
        throw FloatError(kInvalidOperation);
    const auto n = static_cast<std::int64_t>(q);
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
