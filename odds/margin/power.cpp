// The power (logarithmic) method: p = r^(1/k), k chosen so that the
// probabilities sum to 1.

#include "odds/margin/shape.h"
#include "odds/margin/x87exp.h"

#include <algorithm>
#include <cmath>

namespace kestrane::margin {

Shape PowerShape(const Book& book)
{
    // Solved for the exponent e = 1/k: sum(r^e) falls from n at e = 0 towards
    // 0, and every r^e <= 1/n once e >= ln(n) / -ln(max r), so the root lies
    // in [0, hi]. The sum falls and curves upwards in e, so Newton's method
    // from e = 1 (where the sum is the inverse prices' own) never steps past
    // the root from below, and from above its first step lands below it; a
    // step that would still leave [lo, hi] halves the bracket instead. Once a
    // step is below 2^-34 of e, the root is e after that step to the last bit.
    // Each step takes r^e as exp(e ln r) with ln r found once: powl works
    // harder for its last bit than exp does (about eight times the time), and
    // the search only needs the sum. The exponentials are expl's own, to the
    // bit, worked inline (x87exp.h) where the x87 unit is as the program sets it.
    std::vector<long double> logs;
    logs.reserve(book.inverse.size());
    for (long double r : book.inverse)
        logs.push_back(std::log(r));
    const long double largest = *std::max_element(book.inverse.begin(), book.inverse.end());
    const long double n = static_cast<long double>(book.inverse.size());
    long double lo = 0;
    long double hi = 2 * std::log(n) / -std::log(largest) + 1;
    long double e = 1;
    const bool inline_exp = RoundsToNearestExtended();
    for (int step = 0; book.margin != 0 && step < 400; ++step) {
        long double sum = 0;
        long double slope = 0;
        for (long double log : logs) {
            const long double term = inline_exp ? X87Exp(e * log) : std::exp(e * log);
            sum += term;
            slope += term * log;
        }
        const long double excess = sum - 1;
        if (excess == 0)
            break;
        (excess > 0 ? lo : hi) = e;
        const long double next = e - excess / slope;
        if (std::fabs(next - e) <= 0x1p-34L * e) {
            e = next;
            break;
        }
        e = next > lo && next < hi ? next : (lo + hi) / 2;
    }

    // The probabilities at the root as r^e = r + r (e^x - 1), x = (e - 1) ln r,
    // with r carried wide: the part left to the long double arithmetic is
    // about x of the whole, so its rounding weighs that much less (and expm1
    // takes a third of powl's time). Beyond |x| = 1/2 the sum cancels more
    // than expm1's rounding allows, and powl takes over. Their sum, carried
    // wide, gives one last Newton step that moves each by its slope times
    // the step.
    Shape shape;
    shape.probabilities.reserve(logs.size());
    Wide sum{-1, 0};
    long double slope = 0;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const Wide& r = book.exact_inverse[i];
        const long double x = (e - 1) * logs[i];
        const Wide p = std::fabs(x) <= 0.5L ? r + r * Wide{std::expm1(x), 0}
                                            : Wide{std::pow(book.inverse[i], e), 0};
        shape.probabilities.push_back(p);
        sum = sum + p;
        slope += ToLong(p) * logs[i];
    }
    if (book.margin != 0) {
        const long double step = -ToLong(sum) / slope;
        for (std::size_t i = 0; i < logs.size(); ++i)
            shape.probabilities[i] = shape.probabilities[i] + Wide{shape.probabilities[i].hi * logs[i] * step, 0};
        e += step;
    }
    shape.parameter = Wide{1 / e, 0};
    return shape;
}

} // namespace kestrane::margin
