#include "calculators/perccalc/probability_core.h"

#include "calculators/common/oddsfields_core.h"
#include "odds/fperror.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <algorithm>
#include <string>

namespace kestrane {

namespace {

std::string Field(std::size_t at)
{
    return std::string(kProbabilityFields[at].field);
}

} // namespace

std::vector<FieldWrite> CalcProbability(int outcomes, const std::array<double, 4>& odds, char separator)
{
    const int n = std::clamp(outcomes, 2, 4);
    // No reciprocal is formed before every price has passed.
    for (int i = 0; i < n; ++i) {
        if (!(odds[i] > 0))
            return {};
    }
    auto text = [separator](double value) { return GeneralText(RoundToCents(value), separator); };

    // The reciprocals are carried with a 64-bit significand and never stored.
    long double bookSum = Div(1, odds[0]);
    for (int i = 1; i < n; ++i)
        bookSum = Add(bookSum, Div(1, odds[i]));
    const double s = ToDouble(bookSum);
    const double q = ToDouble(Mul(Div(1, s), 100));
    // Every text is known before any is handed back, so a failure (a margin
    // too large to round to cents) leaves every field as it was.
    std::vector<FieldWrite> writes{{Field(kProbabilityMargin), text(ToDouble(Mul(Sub(s, 1), 100)))}};
    for (int i = 0; i < n; ++i) {
        const std::size_t column = static_cast<std::size_t>(i);
        writes.push_back({Field(kProbabilities + column), text(ToDouble(Mul(Div(1, odds[column]), q)))});
    }
    return writes;
}

Outcome ProbabilityOutcome(const ProbabilityTexts& texts, char separator)
{
    Outcome outcome;
    const std::array<double, 4> odds =
        ReadOddsFields(texts.odds, &kProbabilityFields[kProbabilityOdds], separator, outcome);
    try {
        outcome.writes = CalcProbability(texts.outcomes, odds, separator);
        if (outcome.writes.empty())
            outcome.ending = Ending::NoResult;
    } catch (const FloatError& e) {
        outcome.ending = Ending::Error;
        outcome.error = ErrorBoxText(e.what());
    }
    return outcome;
}

} // namespace kestrane
