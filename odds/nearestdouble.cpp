#include "odds/nearestdouble.h"

#include <bit>
#include <cmath>

namespace kestrane {
namespace {

int BitLength(unsigned __int128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

} // namespace

double NearestDouble(unsigned __int128 num, std::uint64_t den)
{
    if (num == 0)
        return 0;
    // Scale the dividend so that the quotient has 62 bits or more: a
    // quotient whose last bit is set when anything was cut off (rounding to
    // odd) then rounds to 53 bits exactly as the ratio itself would.
    const int wanted = 64 + BitLength(den);
    const int up = std::min(std::max(wanted - BitLength(num), 0), 127 - BitLength(num));
    const unsigned __int128 scaled = num << up;
    unsigned __int128 quotient = scaled / den;
    bool cut = scaled % den != 0;
    const int down = std::max(BitLength(quotient) - 63, 0);
    cut = cut || (quotient & ((static_cast<unsigned __int128>(1) << down) - 1)) != 0;
    const auto kept = static_cast<std::uint64_t>(quotient >> down) | (cut ? 1u : 0u);
    return std::ldexp(static_cast<double>(kept), down - up);
}

} // namespace kestrane
