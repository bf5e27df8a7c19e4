#include "calculators/perccalc/probability_core.h"

#include "calculators/common/oddsfields_core.h"
#include "engine/probability.h"
#include "odds/fperror.h"
#include "odds/numtext.h"

#include <string>

namespace kestrane {

namespace {

std::string Field(std::size_t at)
{
    return std::string(kProbabilityFields[at].field);
}

// The engine's figures as the writes, or nothing when it refused the prices.
// Every text is known before any is handed back, so a failure leaves every
// field as it was.
Result<std::vector<FieldWrite>> ProbabilityWrites(int outcomes, const std::array<double, 4>& odds, char separator)
{
    const Result<engine::Probabilities> figures = engine::Probability({outcomes, odds});
    if (!figures)
        return figures.error().kind == ErrorKind::Input ? Result<std::vector<FieldWrite>>(std::vector<FieldWrite>{})
                                                        : Fail(figures.error());
    std::vector<FieldWrite> writes{{Field(kProbabilityMargin), GeneralText(figures->margin, separator)}};
    for (std::size_t i = 0; i < static_cast<std::size_t>(figures->outcomes); ++i)
        writes.push_back({Field(kProbabilities + i), GeneralText(figures->probabilities[i], separator)});
    return writes;
}

} // namespace

std::vector<FieldWrite> CalcProbability(int outcomes, const std::array<double, 4>& odds, char separator)
{
    Result<std::vector<FieldWrite>> writes = ProbabilityWrites(outcomes, odds, separator);
    // The window has no trap of its own: the failure goes on to the
    // application's error box.
    if (!writes)
        throw ErrorException(writes.error());
    return std::move(*writes);
}

Outcome ProbabilityOutcome(const ProbabilityTexts& texts, char separator)
{
    Outcome outcome;
    const std::array<double, 4> odds =
        ReadOddsFields(texts.odds, &kProbabilityFields[kProbabilityOdds], separator, outcome);
    Result<std::vector<FieldWrite>> writes = ProbabilityWrites(texts.outcomes, odds, separator);
    if (!writes) {
        outcome.ending = Ending::Error;
        outcome.error = ErrorBoxText(writes.error().message);
    } else {
        outcome.writes = std::move(*writes);
        if (outcome.writes.empty())
            outcome.ending = Ending::NoResult;
    }
    return outcome;
}

} // namespace kestrane
