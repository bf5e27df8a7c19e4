/*
 * Turns a checked book of prices into its margin and each outcome's share: one pass sums the
 * reciprocals, a second scales each by that sum, and an arithmetic failure in either drops the
 * whole result.
 */
#include "engine/probability.h"

#include "engine/outcomes.h"

#include "odds/fperror.h"
#include "odds/rounding.h"


namespace kestrane::engine {

Result<Probabilities> Probability(const ProbabilityInput& input)
{
    // No reciprocal is formed before every price has passed.
    const Result<std::size_t> priced = PricedOutcomes(input.outcomes, input.odds);
    if (!priced)
        return Fail(priced.error());
    const std::size_t count = *priced;
    const std::array<double, 4>& odds = input.odds;
    try {
        // The reciprocals are carried with a 64-bit significand and never stored.
        long double bookSum = Div(1, odds[0]);
        for (std::size_t i = 1; i < count; ++i)
            bookSum = Add(bookSum, Div(1, odds[i]));
        const double s = ToDouble(bookSum);
        // q is 100 / s, so a share is its reciprocal times q: 1.90 twice gives s = 1.0526, q = 95
        // and shares of 50.
        const double q = ToDouble(Mul(Div(1, s), 100));
        Probabilities result;
        result.outcomes = static_cast<int>(count);
        result.margin = RoundToCents(ToDouble(Mul(Sub(s, 1), 100)));
        for (std::size_t i = 0; i < count; ++i)
            result.probabilities[i] = RoundToCents(ToDouble(Mul(Div(1, odds[i]), q)));
        return result;
    } catch (const ErrorException& e) {
        return Fail(ErrorKind::Arithmetic, e.what());
    }
}

} // namespace kestrane::engine
