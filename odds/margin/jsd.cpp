// The Jensen-Shannon distance method (Christopher D. Long): each outcome is a
// two-way bet (it happens or not); its fair probability p lies at the same
// Jensen-Shannon distance D from its inverse price r for every outcome, on
// the side that removes the margin (below r when the inverse prices sum to
// more than 1, above when to less), and D is chosen so that the
// probabilities sum to 1. Both levels are solved by Newton's method inside a
// bracket, the inner one for the move p - r itself, so that small margins
// lose nothing; each inner solve starts from its answer at the last D.

#include "odds/margin/entropygap.h"
#include "odds/margin/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kestrane::margin {
namespace {

// The squared Jensen-Shannon distance between the two-way bets r + move and
// r: with m their mean and h = move / 2 it is m g(h / m) + (1 - m) g(h / (1 - m)).
[[gnu::always_inline]] inline long double SquaredDistance(long double r, long double move)
{
    const long double h = move / 2;
    const long double m = r + h;
    long double gap_mean;
    long double gap_rest;
    HalfEntropyGaps(h / m, h / (1 - m), gap_mean, gap_rest);
    return m * gap_mean + (1 - m) * gap_rest;
}

// The slope of SquaredDistance in the move: half the log of the odds ratio
// p (1 - m) / (m (1 - p)) = 1 + h / (m (1 - p)), p = r + move = m + h, written
// with log1p so that a small move keeps its digits. It only steers Newton's steps and extrapolates by
// steps far below the move, so double precision is enough.
// Slope(r, move) is SlopeOf(OddsRatioLess1(r, move)): apart, so that a loop
// can find every outcome's ratio in long double before another calls log1p
// on them, and the x87 registers need not be emptied into memory for each call.
[[gnu::always_inline]] inline double OddsRatioLess1(long double r, long double move)
{
    const long double h = move / 2;
    const long double m = r + h;
    return static_cast<double>(h / (m * (1 - m - h)));
}

[[gnu::always_inline]] inline long double SlopeOf(double odds_ratio_less_1)
{
    return std::log1p(odds_ratio_less_1) / 2;
}

[[gnu::always_inline]] inline long double Slope(long double r, long double move)
{
    return SlopeOf(OddsRatioLess1(r, move));
}

// Newton's steps stop once a step is below this share of the point: each
// step squares the share left, so the point after it is good to about 2^-64.
constexpr long double kLastStep = 0x1p-32L;

// The move from r to the probability at squared distance `squared`, towards
// `end` (0 or 1), by Newton's method from `guess` on the distance, which
// grows and curves upwards along the move. Each step keeps a bracket of the
// root; a step that would leave it halves the bracket instead. `slope` is set
// to the distance's slope at the answer.
long double MoveAt(long double r, long double squared, long double end, long double guess, long double& slope)
{
    long double lo = std::min(0.0L, end - r);
    long double hi = std::max(0.0L, end - r);
    const bool rising = end > r; // the distance grows with the move
    long double move = guess > lo && guess < hi ? guess : (lo + hi) / 2;
    for (int step = 0; step < 400; ++step) {
        const long double excess = SquaredDistance(r, move) - squared;
        slope = Slope(r, move);
        if (excess == 0)
            return move;
        ((excess > 0) == rising ? hi : lo) = move;
        const long double next = move - excess / slope;
        if (std::fabs(next - move) <= kLastStep * std::fabs(move))
            return next;
        move = next > lo && next < hi ? next : (lo + hi) / 2;
    }
    slope = Slope(r, move);
    return move;
}

// A move's first guess: near r the squared distance is move^2 / (8 r (1 - r)),
// `scale` being sqrt(8 r (1 - r)).
long double FirstMove(long double r, long double scale, long double distance, long double end)
{
    return (end > r ? 1 : -1) * scale * distance;
}

// Newton's method on D and the moves together: each step solves the
// equations SquaredDistance(r, move) = D^2 and margin + sum(move) = 0
// linearised at the last point, so that each outcome needs one distance a
// step in place of the one to three of a solve of its own. From the first
// guesses it converges about as the nested solves do. Returns false, with
// `distance` and `moves` of no use, where a step would take D out of
// (0, widest) or a probability out of (0, 1), or the steps do not settle;
// true once the steps are below kLastStep of what they move, with the last
// step taken.
bool JointNewton(const Book& book, long double end, long double widest, long double& distance,
                 std::span<long double> moves, std::span<long double> slopes)
{
    const std::size_t n = moves.size();
    std::array<long double, kMostPrices> excess;
    std::array<double, kMostPrices> odds_ratio_less_1;
    long double d = distance;
    for (int step = 0; step < 12; ++step) {
        // The distances with the running sum and the odds ratios beside
        // them, whose steps fill the gaps in the series' chains; then the
        // log1p calls together, which empty the x87 registers; then the sums
        // that need their slopes.
        Wide sum = book.exact_margin;
        for (std::size_t i = 0; i < n; ++i) {
            excess[i] = SquaredDistance(book.inverse[i], moves[i]) - d * d;
            odds_ratio_less_1[i] = OddsRatioLess1(book.inverse[i], moves[i]);
            sum = sum + Wide{moves[i], 0};
        }
        for (std::size_t i = 0; i < n; ++i)
            slopes[i] = SlopeOf(odds_ratio_less_1[i]);
        long double weight = 0;
        long double bias = 0;
        for (std::size_t i = 0; i < n; ++i) {
            weight += 2 * d / slopes[i];
            bias += excess[i] / slopes[i];
        }
        const long double change = (bias - ToLong(sum)) / weight;
        bool settled = std::fabs(change) <= kLastStep * d;
        d += change;
        if (!(d > 0 && d < widest))
            return false;
        for (std::size_t i = 0; i < n; ++i) {
            const long double move_change = (2 * (d - change) * change - excess[i]) / slopes[i];
            settled = settled && std::fabs(move_change) <= kLastStep * std::fabs(moves[i]);
            moves[i] += move_change;
            const long double p = book.inverse[i] + moves[i];
            if (!(p > 0 && p < 1) || (moves[i] > 0) != (end > book.inverse[i]))
                return false;
        }
        if (settled) {
            distance = d;
            return true;
        }
    }
    return false;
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
    // The distance to an end grows as r lies further from it, so the least
    // is that of the inverse price nearest the end.
    const long double end = book.margin > 0 ? 0 : 1;
    const long double nearest_end = end == 0 ? *std::min_element(book.inverse.begin(), book.inverse.end())
                                             : *std::max_element(book.inverse.begin(), book.inverse.end());
    const long double widest = SquaredDistance(nearest_end, end - nearest_end);
    const std::size_t n = book.inverse.size();
    // On the stack, as a book has at most kMostPrices outcomes.
    std::array<long double, kMostPrices> move;
    std::array<long double, kMostPrices> slope;
    std::array<long double, kMostPrices> first_move_scale; // sqrt(8 r (1 - r)), FirstMove's factor
    // The moves at distance d, each solved from its guess in `move`, and the
    // sum less 1: the margin plus the moves, which loses nothing when the
    // margin is small.
    const auto sum_less_one = [&](long double d) {
        Wide sum = book.exact_margin;
        for (std::size_t i = 0; i < n; ++i) {
            move[i] = MoveAt(book.inverse[i], d * d, end, move[i], slope[i]);
            sum = sum + Wide{move[i], 0};
        }
        return ToLong(sum);
    };
    // With the margin the sum falls from 1 + margin; where it is still above 1
    // when an outcome's probability reaches 0, no distance removes the margin.
    // Without a margin it rises, and reaches at least 1 once one probability is 1.
    long double lo = 0;
    long double hi = std::sqrt(widest);
    const long double widest_d = hi;
    const auto past_widest = [&] {
        // An outcome whose probability reaches 0 exactly there moves all the way.
        Wide sum = book.exact_margin;
        for (std::size_t i = 0; i < n; ++i) {
            const long double r = book.inverse[i];
            const long double whole = end - r;
            long double unused;
            const long double guess = FirstMove(r, first_move_scale[i], hi, end);
            sum = sum + Wide{SquaredDistance(r, whole) == widest ? whole : MoveAt(r, widest, end, guess, unused), 0};
        }
        return ToLong(sum) > 0;
    };
    // The sum at the widest D is only needed where the search would go there
    // or ends near it: a smaller D where the sum is at or past 1 already shows
    // that there is a root.
    bool root_shown = book.margin < 0;
    // Newton's method on D, kept inside [lo, hi] as the moves are: the sum
    // falls (rises) with D nearly in a straight line, as each move grows
    // about as D does. Each move's guess is its last value carried along its
    // slope d move / d D = 2 D / slope. Once a step is below kLastStep of D,
    // the moves are carried along their slopes by that step, which leaves
    // out less than 2^-64 of each, in place of solving them again.
    long double scale = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long double r = book.inverse[i];
        first_move_scale[i] = std::sqrt(8 * r * (1 - r));
        scale += first_move_scale[i];
    }
    long double d = std::fabs(book.margin) / scale;
    if (!(d > lo && d < hi))
        d = (lo + hi) / 2;
    for (std::size_t i = 0; i < n; ++i)
        move[i] = FirstMove(book.inverse[i], first_move_scale[i], d, end);
    // Where the joint steps settle well inside (0, widest), D has a root.
    long double joint = d;
    if (JointNewton(book, end, hi, joint, std::span(move.data(), n), std::span(slope.data(), n))
        && joint < (1 - 0x1p-20L) * widest_d) {
        shape.probabilities.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            shape.probabilities.push_back(book.exact_inverse[i] + Wide{move[i], 0});
        shape.parameter = Wide{joint, 0};
        return shape;
    }
    for (std::size_t i = 0; i < n; ++i)
        move[i] = FirstMove(book.inverse[i], first_move_scale[i], d, end);
    for (int step = 0; step < 400; ++step) {
        const long double excess = sum_less_one(d);
        if (excess == 0) {
            root_shown = true;
            break;
        }
        if ((excess > 0) == (book.margin > 0)) {
            lo = d;
        } else {
            hi = d;
            root_shown = true;
        }
        long double rate = 0;
        for (std::size_t i = 0; i < n; ++i)
            rate += 2 * d / slope[i];
        const long double change = -excess / rate;
        if (std::fabs(change) <= kLastStep * d) {
            for (std::size_t i = 0; i < n; ++i)
                move[i] += 2 * d / slope[i] * change;
            d += change;
            break;
        }
        long double next = d + change;
        if (!(next > lo && next < hi)) {
            if (!root_shown) {
                if (past_widest()) {
                    shape.solvable = false;
                    return shape;
                }
                root_shown = true;
            }
            next = (lo + hi) / 2;
        }
        for (std::size_t i = 0; i < n; ++i)
            move[i] += 2 * d / slope[i] * (next - d);
        d = next;
    }
    if (!root_shown && widest_d - d <= 0x1p-20L * widest_d && past_widest()) {
        shape.solvable = false;
        return shape;
    }
    shape.probabilities.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        shape.probabilities.push_back(book.exact_inverse[i] + Wide{move[i], 0});
    shape.parameter = Wide{d, 0};
    return shape;
}

} // namespace kestrane::margin
