#include "odds/margin/wide.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace kestrane::margin {
namespace {

// a + b exactly where |a| >= |b| or a is 0.
Wide FastTwoSum(long double a, long double b)
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split of a 64-bit significand into two halves of 32 bits.
Wide Split(long double a)
{
    constexpr long double kFactor = 4294967297.0L; // 2^32 + 1
    const long double c = kFactor * a;
    const long double high = c - (c - a);
    return {high, a - high};
}

} // namespace

Wide TwoSum(long double a, long double b)
{
    const long double s = a + b;
    const long double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Wide TwoProduct(long double a, long double b)
{
    const long double p = a * b;
    const Wide x = Split(a);
    const Wide y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Wide operator+(const Wide& a, const Wide& b)
{
    Wide s = TwoSum(a.hi, b.hi);
    const Wide t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

Wide operator-(const Wide& a, const Wide& b)
{
    return a + Wide{-b.hi, -b.lo};
}

Wide operator*(const Wide& a, const Wide& b)
{
    const Wide p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Wide operator/(const Wide& a, const Wide& b)
{
    // Long division: each quotient digit from the remainder so far.
    const long double q1 = a.hi / b.hi;
    Wide r = a - b * Wide{q1, 0};
    const long double q2 = r.hi / b.hi;
    r = r - b * Wide{q2, 0};
    const long double q3 = r.hi / b.hi;
    return FastTwoSum(q1, q2) + Wide{q3, 0};
}

Wide Sqrt(const Wide& a)
{
    if (!(a.hi > 0))
        return {std::sqrt(a.hi), 0};
    const long double s = std::sqrt(a.hi);
    const Wide r = a - TwoProduct(s, s);
    return FastTwoSum(s, r.hi / (2 * s));
}

long double ToLong(const Wide& a)
{
    return a.hi + a.lo;
}

double NearestDouble(const Wide& a)
{
    const double d = static_cast<double>(a.hi);
    if (!std::isfinite(d) || d == 0)
        return static_cast<double>(ToLong(a));
    // What rounding hi left out, plus lo: exact, as hi - d has at most 12 bits.
    const long double rest = (a.hi - d) + a.lo;
    const double up = std::nextafter(d, rest > 0 ? INFINITY : -INFINITY);
    const long double half = std::fabs(static_cast<long double>(up) - d) / 2;
    if (std::fabs(rest) > half)
        return up;
    if (std::fabs(rest) == half) // a tie: to the even neighbour
        return (std::bit_cast<std::uint64_t>(d) & 1) == 0 ? d : up;
    return d;
}

} // namespace kestrane::margin
