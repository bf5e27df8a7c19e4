// Shin's model (Shin 1992, 1993): a share z of the money comes from insiders
// who know the winner, and the bookmaker's inverse prices are
//   p = (sqrt(z^2 + 4 (1 - z) r^2 / S) - z) / (2 (1 - z)),   S = sum(r),
// with z chosen so that the probabilities sum to 1. Jullien and Salanie (1994)
// give z as the fixed point of z = (sum(sqrt(z^2 + 4 (1 - z) r^2 / S)) - 2) / (n - 2);
// the root of the sum is the same z, found here by Newton's method on the sum
// from its first-order root, inside a bracket that a step may not leave, and
// finished by one Newton step on the sum carried wide.

#include "odds/margin/shape.h"

#include <array>
#include <cmath>
#include <span>

namespace kestrane::margin {
namespace {

// q = r^2 / S; the probability with its slope dp/dz, in long double. p is
// the root of (1 - z) p^2 + z p - q, whose derivative in p is the square
// root, so p' = -p (1 - p) / root. For z >= 0 the difference sqrt(..) - z is
// written as 2 q / (sqrt(..) + z), which loses no digits to cancellation.
struct Point {
    long double p;
    long double slope;
};
Point ProbabilityAndSlope(long double q, long double z)
{
    const long double root = std::sqrt(z * z + 4 * (1 - z) * q);
    const long double p = z >= 0 ? 2 * q / (root + z) : (root - z) / (2 * (1 - z));
    return {p, -p * (1 - p) / root};
}

// The z where the probabilities of the rounded q sum to 1, in [lo, hi],
// where the sum falls from above 1 to below it. Newton's method from the
// sum's first-order root: for small z each p is sqrt(q) + z (sqrt(q) - 1) / 2,
// and sum(sqrt(q)) = sqrt(S), so z0 = 2 (sqrt(S) - 1) / (n - sqrt(S)). A step
// that would leave the bracket halves it instead. Once a step is below 2^-32
// of z the one after it is below 2^-64, so the point after that step is the
// root to a few units of 2^-64, as the wide step that follows needs.
long double NewtonRoot(std::span<const long double> rounded, long double sum, long double lo, long double hi)
{
    const long double n = static_cast<long double>(rounded.size());
    const long double root_sum = std::sqrt(sum);
    long double z = 2 * (root_sum - 1) / (n - root_sum);
    if (!(z > lo && z < hi))
        z = (lo + hi) / 2;
    for (int step = 0; step < 400; ++step) {
        long double excess = -1;
        long double slope = 0;
        for (long double q : rounded) {
            const Point point = ProbabilityAndSlope(q, z);
            excess += point.p;
            slope += point.slope;
        }
        if (excess == 0)
            return z;
        (excess > 0 ? lo : hi) = z;
        const long double next = z - excess / slope;
        if (std::fabs(next - z) <= 0x1p-32L * std::fabs(z))
            return next;
        z = next > lo && next < hi ? next : (lo + hi) / 2;
        if (!(hi - lo > 0x1p-62L * std::fabs(z)))
            return z;
    }
    return z;
}

// The probability carried wide, from its long double value p: p is the root
// of (1 - z) p^2 + z p - q, and one Newton step with that residual carried
// wide (its products are exact) takes p from a unit or two of 2^-64 to about
// 2^-120, for a square root and a division fewer than the formula in wide
// arithmetic.
Wide Probability(const Wide& q, long double z, long double p)
{
    const Wide residual = TwoSum(1, -z) * TwoProduct(p, p) + TwoProduct(z, p) - q;
    return Wide{p, 0} - Wide{ToLong(residual) / (2 * (1 - z) * p + z), 0};
}

} // namespace

Shape ShinShape(const Book& book)
{
    // The root is bracketed and found in long double, whose sum near the root
    // is good to a few units of 2^-64: z within about that of the root. One
    // Newton step with the sum carried wide, where it is far smaller than its
    // terms, then takes z to the last bit, as z close to 0 needs.
    const std::size_t count = book.exact_inverse.size();
    std::array<Wide, kMostPrices> squares;
    std::array<long double, kMostPrices> rounded;
    // One wide quotient for the book, and a wide product for each outcome:
    // both good to about 2^-120, far below what the results are rounded to.
    const Wide inverse_sum = Wide{1, 0} / book.exact_sum;
    for (std::size_t i = 0; i < count; ++i) {
        const Wide& r = book.exact_inverse[i];
        squares[i] = r * r * inverse_sum;
        rounded[i] = ToLong(squares[i]);
    }
    // The sum falls as z grows. At z = 0 it is sqrt(S); towards z = 1 it tends
    // to sum(r^2) / S < max(r) < 1. Below 0 each p exceeds -z / (1 - z), so
    // the sum is at least 1 at z = -1 / (n - 1). A book with a margin has its
    // root in (0, 1), one without in [-1 / (n - 1), 0).
    const long double n = static_cast<long double>(count);
    Shape shape;
    shape.probabilities.resize(count);
    if (book.margin == 0) {
        for (std::size_t i = 0; i < count; ++i)
            shape.probabilities[i] = Probability(squares[i], 0, ProbabilityAndSlope(rounded[i], 0).p);
        shape.parameter = Wide{};
        return shape;
    }
    const std::span<const long double> qs(rounded.data(), count);
    const long double start = book.margin > 0 ? NewtonRoot(qs, book.sum, 0, 1) : NewtonRoot(qs, book.sum, -1 / (n - 1), 0);
    // The step moves z by a few units of 2^-64 at most, so each probability
    // moves by its slope times the step, to within the square of the step:
    // the probabilities of the step's own sum, moved, are those at the new z.
    std::array<long double, kMostPrices> slopes;
    Wide sum{-1, 0};
    long double slope = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point point = ProbabilityAndSlope(rounded[i], start);
        shape.probabilities[i] = Probability(squares[i], start, point.p);
        sum = sum + shape.probabilities[i];
        slopes[i] = point.slope;
        slope += slopes[i];
    }
    const long double step = -ToLong(sum) / slope;
    for (std::size_t i = 0; i < count; ++i)
        shape.probabilities[i] = shape.probabilities[i] + Wide{slopes[i] * step, 0};
    shape.parameter = Wide{start + step, 0};
    return shape;
}

} // namespace kestrane::margin
