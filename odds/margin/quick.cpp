#include "odds/margin/quick.h"

#include "odds/margin/shape.h"
#include "odds/margin/wide.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kestrane::margin {
namespace {

// The unit roundoff of a 64-bit significand: rounding to nearest moves a
// result by at most this much of the rounded result.
constexpr long double kRounding = 0x1p-64L;

Bounded Exact(long double value)
{
    return {value, 0};
}

Bounded Rounded(long double value, long double carried)
{
    return {value, carried + std::fabs(value) * kRounding};
}

// A value rounded to long double whose rounding is known exactly (the low
// part of an exact sum or product), with what else it may be off by.
Bounded Known(const Wide& rounded, long double carried)
{
    return {rounded.hi, carried + std::fabs(rounded.lo)};
}

Bounded operator+(const Bounded& a, const Bounded& b)
{
    return Rounded(a.value + b.value, a.error + b.error);
}

Bounded operator-(const Bounded& a, const Bounded& b)
{
    return Rounded(a.value - b.value, a.error + b.error);
}

// a - b carrying the rounding it took as TwoSum finds it, not the most it
// could be: four more additions, for the differences that are a method's
// probabilities, where a tighter bound leaves fewer books in doubt.
Bounded KnownDifference(const Bounded& a, const Bounded& b)
{
    return Known(TwoSum(a.value, -b.value), a.error + b.error);
}

Bounded operator*(const Bounded& a, const Bounded& b)
{
    return Rounded(a.value * b.value,
                   std::fabs(a.value) * b.error + std::fabs(b.value) * a.error + a.error * b.error);
}

// A divisor used for a whole book, with the inverse of the least its exact
// value may be, so that each quotient's bound costs a product, not a quotient.
// None where the divisor's bound reaches 0.
struct Divisor {
    Bounded by;
    long double inverse_least = 0;
};

std::optional<Divisor> DivisorOf(const Bounded& b)
{
    const long double least = std::fabs(b.value) - b.error;
    if (!(least > 0))
        return std::nullopt;
    return Divisor{b, 1 / least};
}

Bounded operator/(const Bounded& a, const Divisor& b)
{
    const long double q = a.value / b.by.value;
    return Rounded(q, (a.error + std::fabs(q) * b.by.error) * b.inverse_least);
}

std::optional<Bounded> Divide(const Bounded& a, const Bounded& b)
{
    const auto divisor = DivisorOf(b);
    if (!divisor)
        return std::nullopt;
    return a / *divisor;
}

// 1 / p for a p > 0 known to within 2^-31 of itself, or none. Then
// 1 / (p - e) < (1 / p)(1 + 2^-30), and the quotient's bound is q^2 e a
// little enlarged, with no second division.
std::optional<Bounded> Reciprocal(const Bounded& p)
{
    if (!(p.value > 0) || !(p.error <= p.value * 0x1p-31L))
        return std::nullopt;
    const long double q = 1 / p.value;
    return Rounded(q, q * q * p.error * (1 + 0x1p-29L));
}

// None where the bound reaches 0: sqrt(a + e) - sqrt(a) is below e / sqrt(a).
std::optional<Bounded> Root(const Bounded& a)
{
    if (!(a.value - a.error > 0))
        return std::nullopt;
    const long double s = std::sqrt(a.value);
    return Rounded(s, a.error / s);
}

// What each closed form gives before its results are rounded to double.
struct BoundedShape {
    std::array<Bounded, kMostPrices> probabilities;
    std::optional<Bounded> parameter;
};

// Fills `shape` and returns true, or false where a bound reaches a divisor's 0.
bool ShapeOf(BoundedShape& shape, MarginMethod method, std::span<const Bounded> inverse, const Bounded& sum,
             const Bounded& margin)
{
    const std::size_t n = inverse.size();
    switch (method) {
    case MarginMethod::Basic: {
        const auto divisor = DivisorOf(sum);
        if (!divisor)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            shape.probabilities[i] = inverse[i] / *divisor;
        return true;
    }
    case MarginMethod::Additive:
    case MarginMethod::Wpo: {
        const auto shift = Divide(margin, Exact(static_cast<long double>(n)));
        if (!shift)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            shape.probabilities[i] = KnownDifference(inverse[i], *shift);
        if (method == MarginMethod::Additive)
            shape.parameter = shift;
        return true;
    }
    case MarginMethod::BalancedBook: {
        const auto z = Divide(margin, Exact(static_cast<long double>(n - 1)));
        if (!z)
            return false;
        const auto rest = DivisorOf(Exact(1) - *z);
        if (!rest)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            shape.probabilities[i] = KnownDifference(inverse[i], *z) / *rest;
        shape.parameter = z;
        return true;
    }
    case MarginMethod::Goto: {
        std::array<Bounded, kMostPrices> errors;
        Bounded total{};
        for (std::size_t i = 0; i < n; ++i) {
            const auto se = Root(Exact(1) - inverse[i]);
            if (!se)
                return false;
            // Member by member: a copy of the whole would load in one piece
            // what the x87 stack has just stored in two, which stalls.
            errors[i] = {se->value, se->error};
            total = total + *se;
        }
        const auto step = Divide(margin, total);
        if (!step)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            shape.probabilities[i] = KnownDifference(inverse[i], *step * errors[i]);
        shape.parameter = step;
        return true;
    }
    case MarginMethod::Power:
    case MarginMethod::Shin:
    case MarginMethod::OddsRatio:
    case MarginMethod::Jsd:
        break;
    }
    return false;
}

} // namespace

std::optional<double> SureDouble(const Bounded& x)
{
    const double nearest = static_cast<double>(x.value);
    if (!std::isfinite(nearest) || !(std::fabs(nearest) >= DBL_MIN))
        return std::nullopt;
    // Exact: the two are within half a unit in the last place of a double.
    const long double rest = x.value - nearest;
    // Half the smaller of the gaps on either side: the one towards zero,
    // to the double whose bits are one less.
    const double magnitude = std::fabs(nearest);
    const double below = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) - 1);
    const long double half = (static_cast<long double>(magnitude) - below) / 2;
    // A little over the bound, for the roundings of the bounds themselves.
    if (std::fabs(rest) + x.error * (1 + 0x1p-20L) < half)
        return nearest;
    return std::nullopt;
}

std::optional<FairBook> QuickFairOdds(MarginMethod method, std::span<const double> prices)
{
    const std::size_t n = prices.size();
    if (n < kFewestPrices || n > kMostPrices)
        return std::nullopt;
    switch (method) {
    case MarginMethod::Power:
    case MarginMethod::Shin:
    case MarginMethod::OddsRatio:
    case MarginMethod::Jsd:
        // The roots have no long double path: none, before any arithmetic.
        return std::nullopt;
    case MarginMethod::Basic:
    case MarginMethod::Additive:
    case MarginMethod::Wpo:
    case MarginMethod::BalancedBook:
    case MarginMethod::Goto:
        break;
    }
    // Each inverse price as its quotient and the part the quotient's
    // rounding left out, found from the exact remainder 1 - price * quotient,
    // and their sum carried as a long double and the sum of what its
    // roundings left out: the sum and the margin are rounded once each, not
    // once for every price, so that fewer books are left in doubt.
    // The quotients first, each on its own, then the sums in a loop of their
    // own: in one loop the x87 stack runs out of registers and the sums go
    // round through memory.
    std::array<Bounded, kMostPrices> inverse;
    std::array<long double, kMostPrices> lows;
    for (std::size_t i = 0; i < n; ++i) {
        const Wide exact = Inverse(prices[i]);
        // Rounded to long double, the inverse is off by exactly what its low
        // part holds: on average a quarter of the most a rounding could take.
        inverse[i] = Known(exact, exact.hi * 0x1p-120L); // exact is within 3 u^2 of 1 / price
        lows[i] = exact.lo;
    }
    long double total = 0;
    long double left_out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Wide step = TwoSum(total, inverse[i].value);
        total = step.hi;
        left_out += step.lo + lows[i];
    }
    // What the sums of the small parts and the remainders' own roundings may
    // miss: far below a unit in the last place of a long double.
    const long double unseen = (total + std::fabs(left_out)) * 0x1p-110L;
    // Each rounded once, off by what TwoSum finds that left out. total - 1
    // is exact for a total up to 2, as nearly every book's is; above that
    // what it leaves out joins left_out, and their sum's rounding is counted.
    const Bounded sum = Known(TwoSum(total, left_out), unseen);
    const Wide less = TwoSum(total, -1);
    const long double less_left_out = less.lo + left_out;
    const Bounded margin
        = Known(TwoSum(less.hi, less_left_out), unseen + std::fabs(less_left_out) * kRounding);
    BoundedShape shape;
    if (!ShapeOf(shape, method, std::span(inverse.data(), n), sum, margin))
        return std::nullopt;

    FairBook fair;
    const auto margin_double = SureDouble(margin);
    if (!margin_double)
        return std::nullopt;
    fair.margin = *margin_double;
    fair.probabilities.resize(n);
    fair.fair_odds.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Bounded& p = shape.probabilities[i];
        if (!(p.value - p.error > 0)) {
            // Surely below 0, after outcomes that are all surely valid: the
            // book is refused as the wide computation refuses it, with the
            // margin and no parameter.
            if (!(p.value + p.error < 0))
                return std::nullopt;
            fair.probabilities.clear();
            fair.fair_odds.clear();
            fair.error = RefusedOutcome(i, false);
            return fair;
        }
        const auto odds = Reciprocal(p);
        const auto probability = SureDouble(p);
        const auto fair_odds = odds ? SureDouble(*odds) : std::nullopt;
        if (!probability || !fair_odds)
            return std::nullopt;
        fair.probabilities[i] = *probability;
        fair.fair_odds[i] = *fair_odds;
    }
    if (shape.parameter) {
        fair.parameter = SureDouble(*shape.parameter);
        if (!fair.parameter)
            return std::nullopt;
    }
    return fair;
}

} // namespace kestrane::margin
