#include "engine/probability.h"

#include "odds/fperror.h"
#include "odds/rounding.h"

#include <algorithm>
#include <string>

namespace kestrane::engine {

Result<Probabilities> Probability(const ProbabilityInput& input)
{
    const int n = std::clamp(input.outcomes, 2, 4);
    const std::size_t count = static_cast<std::size_t>(n);
    const std::array<double, 4>& odds = input.odds;
    // No reciprocal is formed before every price has passed.
    for (std::size_t i = 0; i < count; ++i) {
        if (!(odds[i] > 0))
            return Fail(ErrorKind::Input, "odds " + std::to_string(i + 1) + " is not above 0");
    }
    try {
        // The reciprocals are carried with a 64-bit significand and never stored.
        long double bookSum = Div(1, odds[0]);
        for (std::size_t i = 1; i < count; ++i)
            bookSum = Add(bookSum, Div(1, odds[i]));
        const double s = ToDouble(bookSum);
        const double q = ToDouble(Mul(Div(1, s), 100));
        Probabilities result;
        result.outcomes = n;
        result.margin = RoundToCents(ToDouble(Mul(Sub(s, 1), 100)));
        for (std::size_t i = 0; i < count; ++i)
            result.probabilities[i] = RoundToCents(ToDouble(Mul(Div(1, odds[i]), q)));
        return result;
    } catch (const FloatError& e) {
        return Fail(ErrorKind::Arithmetic, e.what());
    }
}

} // namespace kestrane::engine
