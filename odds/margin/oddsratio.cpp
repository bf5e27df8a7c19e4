// The odds ratio method (Cheung 2015): the bookmaker's odds of each outcome,
// r / (1 - r), are the fair odds p / (1 - p) times one ratio c, so
// p = r / (c + r - c r), c chosen so that the probabilities sum to 1.

#include "odds/margin/rootfind.h"
#include "odds/margin/shape.h"

namespace kestrane::margin {
namespace {

long double Probability(long double r, long double c)
{
    return r / (c * (1 - r) + r);
}

} // namespace

Shape OddsRatioShape(const Book& book)
{
    // The sum falls as c grows: it is n at c = 0, and below
    // sum(r / (1 - r)) / c <= 1 once c >= sum(r / (1 - r)).
    long double hi = 1;
    for (long double r : book.inverse)
        hi += r / (1 - r);
    const auto sum_less_one = [&book](long double c) {
        long double sum = 0;
        for (long double r : book.inverse)
            sum += Probability(r, c);
        return sum - 1;
    };
    const long double c = book.margin == 0 ? 1 : Brent(sum_less_one, 0, hi);

    Shape shape;
    for (long double r : book.inverse)
        shape.probabilities.push_back({Probability(r, c), 0});
    shape.parameter = Wide{c, 0};
    return shape;
}

} // namespace kestrane::margin
