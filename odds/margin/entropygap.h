#pragma once
// The Jensen-Shannon distance method's series, g(t) = ((1 + t) ln(1 + t) +
// (1 - t) ln(1 - t)) / 2 = sum of t^2k / (2k (2k - 1)): plainly, one value at
// a time, and two at once to the same bits. Internal to odds/margin
// (jsd.cpp); entropygap_test compares the two.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kestrane::margin {

namespace detail {

// The series' coefficients 1 / (2k (2k - 1)), k = 1, 2, ..., rounded once when
// the program is built: a product in place of a division for every term.
constexpr std::array<long double, 80> kSeries = [] {
    std::array<long double, 80> coefficients{};
    for (int k = 1; k < 80; ++k)
        coefficients[k] = 1 / ((2.0L * k) * (2.0L * k - 1));
    return coefficients;
}();

// log2(1 + (m + 1) / 16) rounded up, m = 0 to 15: with the exponent of x and
// the four bits after its leading one, a bound above log2 x.
constexpr std::array<double, 16> kLog2Above = {0.0875, 0.1700, 0.2480, 0.3220, 0.3924, 0.4595, 0.5236, 0.5850,
                                               0.6439, 0.7005, 0.7549, 0.8074, 0.8580, 0.9069, 0.9542, 1.0000};

// floor(log2 v) for v >= 1: a bound below log2 v.
constexpr int Log2Below(unsigned v)
{
    int bits = 0;
    while (v >>= 1)
        ++bits;
    return bits;
}

// SeriesTerms' answers by the exponent e of x = 2^-e (1.m...), e below 72,
// and the four bits m: the least count K with
// (K - 1) (-log2 x) + log2(K (2K - 1)) >= 70, each part taken at a bound below it.
constexpr int kTableExponents = 72;
constexpr std::array<std::uint8_t, kTableExponents * 16> kTerms = [] {
    std::array<std::uint8_t, kTableExponents * 16> terms{};
    for (int e = 0; e < kTableExponents; ++e)
        for (int m = 0; m < 16; ++m) {
            const double above = -e + kLog2Above[m];
            int k = 2;
            while (above < 0 && (k - 1) * -above + Log2Below(static_cast<unsigned>(k * (2 * k - 1))) < 70)
                ++k;
            terms[e * 16 + m] = static_cast<std::uint8_t>(above < 0 ? k : 79);
        }
    return terms;
}();

} // namespace detail

// g(t), by its series where the logarithms would cancel (|t| < 1/2), which
// has no cancellation, each term added until one falls below 10^-21 of the sum.
//   HalfEntropyGap(0.1L) -> 0.00500836..   HalfEntropyGap(0) -> 0   HalfEntropyGap(1) -> ln 2 (0.693147..)
[[gnu::always_inline]] inline long double HalfEntropyGap(long double t)
{
    const long double a = std::fabs(t);
    if (a < 0.5L) {
        const long double t2 = t * t;
        long double power = t2;
        long double sum = 0;
        for (int k = 1; k < 80; ++k) {
            const long double term = power * detail::kSeries[k];
            sum += term;
            if (term < sum * 1e-21L)
                break;
            power *= t2;
        }
        return sum;
    }
    const long double lower = a < 1 ? (1 - a) * std::log1p(-a) : 0;
    return ((1 + a) * std::log1p(a) + lower) / 2;
}

// How many terms of the series in t^2 = `square` (0 <= square < 1/4) give
// HalfEntropyGap's sum. Its sum stops where a term falls below 10^-21 of the
// sum; every later term is smaller still (each at most 1/4 of the last) and
// below half a unit in the sum's last place (2^-65 of it), so under rounding
// to nearest adding it leaves the sum as it is, to the bit: any count from
// that stop on gives the same sum. The k-th term is at most
// square^(k-1) / (k (2k - 1)) of the sum (the first term is square / 2), below
// 2^-70 < 10^-21 of it once (k - 1) log2(square) - log2(k (2k - 1)) <= -70
// (with room for the roundings of the terms), so that many terms are enough,
// read from the exponent and four leading bits of the square (rounded to
// double, which keeps the bound, as rounding keeps order). At most one term
// more than the test takes, two for squares near 1/4.
//   SeriesTerms(0.01L) -> 11 (the test stops there too)   SeriesTerms(0x1p-80L) -> 2   SeriesTerms(0) -> 2
[[gnu::always_inline]] inline int SeriesTerms(long double square)
{
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(square));
    const int e = 1023 - static_cast<int>(bits >> 52 & 0x7ff);
    if (e >= detail::kTableExponents) // below 2^-71, or 0: the first term is the sum
        return 2;
    return detail::kTerms[e * 16 + (bits >> 48 & 0xf)];
}

// HalfEntropyGap(a) and HalfEntropyGap(b), each to the bit, the two series
// summed side by side for as many terms as the longer needs (SeriesTerms):
// each sum is a chain of dependent additions, and with no test on the sums
// the processor works on both chains at once, and knows where the loop ends
// without waiting for them.
//   HalfEntropyGaps(0.1L, -0.002L, ga, gb) -> ga = HalfEntropyGap(0.1L), gb = HalfEntropyGap(-0.002L)
[[gnu::always_inline]] inline void HalfEntropyGaps(long double a, long double b, long double& gap_a, long double& gap_b)
{
    if (!(std::fabs(a) < 0.5L && std::fabs(b) < 0.5L)) {
        gap_a = HalfEntropyGap(a);
        gap_b = HalfEntropyGap(b);
        return;
    }
    const long double a2 = a * a;
    const long double b2 = b * b;
    const int terms = std::max(SeriesTerms(a2), SeriesTerms(b2));
    long double power_a = a2;
    long double power_b = b2;
    long double sum_a = 0;
    long double sum_b = 0;
    for (int k = 1; k <= terms; ++k) {
        const long double coefficient = detail::kSeries[k];
        sum_a += power_a * coefficient;
        sum_b += power_b * coefficient;
        power_a *= a2;
        power_b *= b2;
    }
    gap_a = sum_a;
    gap_b = sum_b;
}

} // namespace kestrane::margin
