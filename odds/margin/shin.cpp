// Shin's model (Shin 1992, 1993): a share z of the money comes from insiders
// who know the winner, and the bookmaker's inverse prices are
//   p = (sqrt(z^2 + 4 (1 - z) r^2 / S) - z) / (2 (1 - z)),   S = sum(r),
// with z chosen so that the probabilities sum to 1. Jullien and Salanie (1994)
// give z as the fixed point of z = (sum(sqrt(z^2 + 4 (1 - z) r^2 / S)) - 2) / (n - 2);
// the root of the sum is the same z, found here by Brent's method, which needs no
// starting value, works for two outcomes and cannot fail to converge.

#include "odds/margin/rootfind.h"
#include "odds/margin/shape.h"

#include <cmath>

namespace kestrane::margin {
namespace {

// q = r^2 / S. For z >= 0 the difference sqrt(..) - z is written as
// 4 (1 - z) q / (sqrt(..) + z), which loses no digits to cancellation.
long double Probability(long double q, long double z)
{
    const long double root = std::sqrt(z * z + 4 * (1 - z) * q);
    if (z >= 0)
        return 2 * q / (root + z);
    return (root - z) / (2 * (1 - z));
}

} // namespace

Shape ShinShape(const Book& book)
{
    std::vector<long double> squares;
    for (long double r : book.inverse)
        squares.push_back(r * r / book.sum);
    const auto sum_less_one = [&squares](long double z) {
        long double sum = 0;
        for (long double q : squares)
            sum += Probability(q, z);
        return sum - 1;
    };
    // The sum falls as z grows. At z = 0 it is sqrt(S); towards z = 1 it tends
    // to sum(r^2) / S < max(r) < 1. Below 0 each p exceeds -z / (1 - z), so
    // the sum is at least 1 at z = -1 / (n - 1). A book with a margin has its
    // root in (0, 1), one without in [-1 / (n - 1), 0).
    const long double n = static_cast<long double>(squares.size());
    long double z = 0;
    if (book.margin > 0)
        z = Brent(sum_less_one, 0, 1);
    else if (book.margin < 0)
        z = Brent(sum_less_one, -1 / (n - 1), 0);

    Shape shape;
    for (long double q : squares)
        shape.probabilities.push_back(Probability(q, z));
    shape.parameter = z;
    return shape;
}

} // namespace kestrane::margin
