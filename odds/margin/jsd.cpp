// The Jensen-Shannon distance method (Christopher D. Long): each outcome is a
// two-way bet (it happens or not); its fair probability p lies at the same
// Jensen-Shannon distance D from its inverse price r for every outcome, on
// the side that removes the margin (below r when the inverse prices sum to
// more than 1, above when to less), and D is chosen so that the
// probabilities sum to 1. Both levels are solved by Brent's method, the inner
// one for the move p - r itself, so that small margins lose nothing.

#include "odds/margin/rootfind.h"
#include "odds/margin/shape.h"

#include <algorithm>
#include <cmath>

namespace kestrane::margin {
namespace {

// g(t) = ((1 + t) ln(1 + t) + (1 - t) ln(1 - t)) / 2 = sum of t^2k / (2k (2k - 1)),
// by its series where the logarithms would cancel, which has no cancellation.
long double HalfEntropyGap(long double t)
{
    const long double a = std::fabs(t);
    if (a < 0.5L) {
        const long double t2 = t * t;
        long double power = t2;
        long double sum = 0;
        for (int k = 1; k < 80; ++k) {
            const long double term = power / ((2.0L * k) * (2.0L * k - 1));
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

// The squared Jensen-Shannon distance between the two-way bets r + move and
// r: with m their mean and h = move / 2 it is m g(h / m) + (1 - m) g(h / (1 - m)).
long double SquaredDistance(long double r, long double move)
{
    const long double h = move / 2;
    const long double m = r + h;
    return m * HalfEntropyGap(h / m) + (1 - m) * HalfEntropyGap(h / (1 - m));
}

// The move from r to the probability at squared distance `squared`, towards
// `end` (0 or 1).
long double MoveAt(long double r, long double squared, long double end)
{
    const auto excess = [r, squared](long double move) { return SquaredDistance(r, move) - squared; };
    return Brent(excess, end - r, 0);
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
    long double widest = SquaredDistance(book.inverse.front(), end - book.inverse.front());
    for (long double r : book.inverse)
        widest = std::min(widest, SquaredDistance(r, end - r));
    const auto moves = [&book, end](long double squared) {
        std::vector<long double> move;
        for (long double r : book.inverse)
            move.push_back(MoveAt(r, squared, end));
        return move;
    };
    // The sum less 1 is the margin plus the moves, which loses nothing when
    // the margin is small.
    const auto sum_less_one = [&book, &moves](long double squared) {
        Wide sum = book.exact_margin;
        for (long double move : moves(squared))
            sum = sum + Wide{move, 0};
        return ToLong(sum);
    };
    // With the margin the sum falls from 1 + margin; where it is still above 1
    // when an outcome's probability reaches 0, no distance removes the margin.
    // Without a margin it rises, and reaches at least 1 once one probability is 1.
    if (book.margin > 0 && sum_less_one(widest) > 0) {
        shape.solvable = false;
        return shape;
    }
    const long double squared = Brent(sum_less_one, 0, widest);
    const std::vector<long double> move = moves(squared);
    for (std::size_t i = 0; i < move.size(); ++i)
        shape.probabilities.push_back(book.exact_inverse[i] + Wide{move[i], 0});
    shape.parameter = Wide{std::sqrt(squared), 0};
    return shape;
}

} // namespace kestrane::margin
