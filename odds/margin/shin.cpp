// Shin's model (Shin 1992, 1993): a share z of the money comes from insiders
// who know the winner, and the bookmaker's inverse prices are
//   p = (sqrt(z^2 + 4 (1 - z) r^2 / S) - z) / (2 (1 - z)),   S = sum(r),
// with z chosen so that the probabilities sum to 1. Jullien and Salanie (1994)
// give z as the fixed point of z = (sum(sqrt(z^2 + 4 (1 - z) r^2 / S)) - 2) / (n - 2);
// the root of the sum is the same z, found here by Brent's method, which needs no
// starting value, works for two outcomes and cannot fail to converge.

#include "odds/margin/rootfind.h"
#include "odds/margin/shape.h"


namespace kestrane::margin {
namespace {

// q = r^2 / S. For z >= 0 the difference sqrt(..) - z is written as
// 4 (1 - z) q / (sqrt(..) + z), which loses no digits to cancellation.
Wide Probability(const Wide& q, long double z)
{
    const Wide one{1, 0}, two{2, 0}, four{4, 0};
    const Wide x{z, 0};
    const Wide root = Sqrt(x * x + four * (one - x) * q);
    if (z >= 0)
        return two * q / (root + x);
    return (root - x) / (two * (one - x));
}

} // namespace

Shape ShinShape(const Book& book)
{
    // The sum less 1 is carried wide: near the root it is far smaller than
    // its terms, and a z close to 0 needs it to the last bit.
    std::vector<Wide> squares;
    for (const Wide& r : book.exact_inverse)
        squares.push_back(r * r / book.exact_sum);
    const auto sum_less_one = [&squares](long double z) {
        Wide sum{-1, 0};
        for (const Wide& q : squares)
            sum = sum + Probability(q, z);
        return ToLong(sum);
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
    for (const Wide& q : squares)
        shape.probabilities.push_back(Probability(q, z));
    shape.parameter = Wide{z, 0};
    return shape;
}

} // namespace kestrane::margin
