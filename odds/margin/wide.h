#pragma once
// Numbers carried as the unevaluated sum of two long doubles (about 128
// significant bits), so that a closed form rounded once to double is the
// double nearest its exact value. Internal to odds/margin. The operations are
// inline: each is a few dozen x87 instructions, and a call with its operands
// passed through memory cost as much as the arithmetic.

#include <bit>
#include <cmath>
#include <cstdint>

namespace kestrane::margin {

struct Wide {
    long double hi = 0;
    long double lo = 0; // |lo| at most half a unit in the last place of hi
};

namespace detail {

// a + b exactly where |a| >= |b| or a is 0.
inline Wide FastTwoSum(long double a, long double b)
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split of a 64-bit significand into two halves of 32 bits.
inline Wide Split(long double a)
{
    constexpr long double kFactor = 4294967297.0L; // 2^32 + 1
    const long double c = kFactor * a;
    const long double high = c - (c - a);
    return {high, a - high};
}

} // namespace detail

// a + b exactly: TwoSum(1, 1e-30L) -> {1, 1e-30L}
inline Wide TwoSum(long double a, long double b)
{
    const long double s = a + b;
    const long double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly (Dekker's product, without fused multiply-add).
//   TwoProduct(1 + 2^-40, 1 + 2^-40) -> {1 + 2^-39, 2^-80}
inline Wide TwoProduct(long double a, long double b)
{
    const long double p = a * b;
    const Wide x = detail::Split(a);
    const Wide y = detail::Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline Wide operator+(const Wide& a, const Wide& b)
{
    Wide s = TwoSum(a.hi, b.hi);
    const Wide t = TwoSum(a.lo, b.lo);
    s = detail::FastTwoSum(s.hi, s.lo + t.hi);
    return detail::FastTwoSum(s.hi, s.lo + t.lo);
}

inline Wide operator-(const Wide& a, const Wide& b)
{
    return a + Wide{-b.hi, -b.lo};
}

inline Wide operator*(const Wide& a, const Wide& b)
{
    const Wide p = TwoProduct(a.hi, b.hi);
    return detail::FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline Wide operator/(const Wide& a, const Wide& b)
{
    // Long division: each quotient digit from the remainder so far.
    const long double q1 = a.hi / b.hi;
    Wide r = a - b * Wide{q1, 0};
    const long double q2 = r.hi / b.hi;
    r = r - b * Wide{q2, 0};
    const long double q3 = r.hi / b.hi;
    return detail::FastTwoSum(q1, q2) + Wide{q3, 0};
}

// 1 / price for a finite price above 1, as the long double quotient and what
// its rounding left out, found from the exact remainder 1 - price * quotient:
// one division in place of the three of Wide{1, 0} / Wide{price, 0}. The
// remainder times the quotient in place of over the price is off by 2^-64 of
// itself, so the sum is within 3 units of 2^-128 of 1 / price.
//   Inverse(2) -> {0.5, 0}   Inverse(3) -> {1/3 rounded, what 1/3 less that is}
inline Wide Inverse(double price)
{
    const long double quotient = 1 / static_cast<long double>(price);
    const Wide product = TwoProduct(price, quotient);
    // 1 - product.hi is exact: the product is within a unit of 1.
    return detail::FastTwoSum(quotient, ((1 - product.hi) - product.lo) * quotient);
}

inline Wide Sqrt(const Wide& a)
{
    if (!(a.hi > 0))
        return {std::sqrt(a.hi), 0};
    const long double s = std::sqrt(a.hi);
    const Wide r = a - TwoProduct(s, s);
    return detail::FastTwoSum(s, r.hi / (2 * s));
}

// The double beside a finite non-zero d, towards plus infinity when `up`,
// else towards minus infinity, as std::nextafter gives it, without its call:
// the neighbour of a double is the one whose bits are one more or one less.
//   NextDouble(1, true) -> 1 + 2^-52   NextDouble(-1, true) -> -1 + 2^-53   NextDouble(DBL_MAX, true) -> inf
inline double NextDouble(double d, bool up)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    return std::bit_cast<double>(up == (d > 0) ? bits + 1 : bits - 1);
}

// The value rounded to long double: ToLong({1, 1e-30L}) -> 1
inline long double ToLong(const Wide& a)
{
    return a.hi + a.lo;
}

// The double nearest the value hi + lo, ties to even, with no double rounding
// through long double on the way.
//   NearestDouble({1, 2^-53}) -> 1 (a tie, to even)   NearestDouble({1, 2^-53 + 2^-100}) -> 1 + 2^-52
inline double NearestDouble(const Wide& a)
{
    const double d = static_cast<double>(a.hi);
    if (!std::isfinite(d) || d == 0)
        return static_cast<double>(ToLong(a));
    // What rounding hi left out, plus lo: exact, as hi - d has at most 12 bits.
    const long double rest = (a.hi - d) + a.lo;
    const double up = NextDouble(d, rest > 0);
    const long double half = std::fabs(static_cast<long double>(up) - d) / 2;
    if (std::fabs(rest) > half)
        return up;
    if (std::fabs(rest) == half) // a tie: to the even neighbour
        return (std::bit_cast<std::uint64_t>(d) & 1) == 0 ? d : up;
    return d;
}

} // namespace kestrane::margin
