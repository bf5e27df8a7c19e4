// The Jensen-Shannon distance method (Christopher D. Long): each outcome is a
// two-way bet (it happens or not); its fair probability p lies at the same
// Jensen-Shannon distance D from its inverse price r for every outcome, on
// the side that removes the margin (below r when the inverse prices sum to
// more than 1, above when to less), and D is chosen so that the
// probabilities sum to 1. Both levels are solved by Brent's method.

#include "odds/margin/rootfind.h"
#include "odds/margin/shape.h"

#include <algorithm>
#include <cmath>

namespace kestrane::margin {
namespace {

// x ln(x / m) + (1 - x) ln((1 - x) / (1 - m)), written with d = x - m so that
// nothing is lost where x and m are close; a term with x = 0 or 1 adds 0.
long double BinaryKl(long double x, long double m)
{
    const long double d = x - m;
    long double kl = 0;
    if (x > 0)
        kl += x * std::log1p(d / m);
    if (x < 1)
        kl += (1 - x) * std::log1p(-d / (1 - m));
    return kl;
}

// The squared Jensen-Shannon distance between the two-way bets p and r.
long double SquaredDistance(long double p, long double r)
{
    const long double m = p + (r - p) / 2;
    return (BinaryKl(p, m) + BinaryKl(r, m)) / 2;
}

// The probability at squared distance `squared` from r on the given side:
// the distance grows as p moves away from r towards `end` (0 or 1).
long double ProbabilityAt(long double r, long double squared, long double end)
{
    const auto excess = [r, squared](long double p) { return SquaredDistance(p, r) - squared; };
    return Brent(excess, end, r);
}

} // namespace

Shape JsdShape(const Book& book)
{
    Shape shape;
    if (book.margin == 0) {
        shape.probabilities = book.exact_inverse;
        shape.parameter = Wide{};
        return shape;
    }
    // Probabilities move away from the inverse prices as D grows, towards 0
    // for a book with a margin, towards 1 for one without. D can grow until
    // the first probability reaches that end.
    const long double end = book.margin > 0 ? 0 : 1;
    long double widest = SquaredDistance(end, book.inverse.front());
    for (long double r : book.inverse)
        widest = std::min(widest, SquaredDistance(end, r));
    const auto probabilities = [&book, end](long double squared) {
        std::vector<long double> p;
        for (long double r : book.inverse)
            p.push_back(ProbabilityAt(r, squared, end));
        return p;
    };
    const auto sum_less_one = [&probabilities](long double squared) {
        long double sum = 0;
        for (long double p : probabilities(squared))
            sum += p;
        return sum - 1;
    };
    // With the margin the sum falls from 1 + margin; where it is still above 1
    // when an outcome's probability reaches 0, no distance removes the margin.
    // Without a margin it rises, and reaches at least 1 once one probability is 1.
    if (book.margin > 0 && sum_less_one(widest) > 0) {
        shape.solvable = false;
        return shape;
    }
    const long double squared = Brent(sum_less_one, 0, widest);
    for (long double p : probabilities(squared))
        shape.probabilities.push_back({p, 0});
    shape.parameter = Wide{std::sqrt(squared), 0};
    return shape;
}

} // namespace kestrane::margin
