/*
 * Turns the odds and multiplier texts into ordered field writes and a profit colour, leaving the
 * arithmetic to the engine. ArbitrageOutcome reads the texts and passes the numbers to
 * CalcArbitrage, which stops at the first figure the engine lacks. The colour is set only after
 * the last write, so its absence tells ArbitrageOutcome that the calculation did not finish.
 */
#include "calculators/arbcalc/arbitrage_core.h"

#include "calculators/arbcalc/multiplier_core.h"
#include "calculators/common/oddsfields_core.h"
#include "engine/arbitrage.h"
#include "odds/numtext.h"

#include <algorithm>
#include <string>

namespace kestrane {

namespace {

std::string Field(std::size_t at)
{
    return std::string(kArbitrageFields[at].field);
}

} // namespace

ArbitrageResult CalcArbitrage(int outcomes, const std::array<double, 4>& odds, int multiplier, char separator)
{
    ArbitrageResult result;
    const Result<engine::ArbitrageStakes> stakes = engine::Arbitrage({outcomes, odds, multiplier});
    if (!stakes)
        return result;

    using engine::ArbitrageStep;
    const std::size_t n = static_cast<std::size_t>(stakes->outcomes);
    // Each figure the engine worked out is written, in the order it was
    // worked out; a stop leaves exactly the texts before it.
    auto write = [&](ArbitrageStep step, std::size_t column, std::size_t field, double value) {
        if (!stakes->Has(step, column))
            return false;
        result.writes.push_back({Field(field), GeneralText(value, separator)});
        return true;
    };
    // Column i lands at kArbitrageStakes + i, so the second stake goes to index 5, EditS2; with
    // two outcomes EditS3 and EditS4 get no write.
    for (std::size_t i = 0; i < n; ++i)
        if (!write(ArbitrageStep::Stake, i, kArbitrageStakes + i, stakes->stakes[i]))
            return result;
    if (!write(ArbitrageStep::Total, 0, kArbitrageTotal, stakes->total))
        return result;
    for (std::size_t i = 0; i < n; ++i)
        if (!write(ArbitrageStep::WinPay, i, kArbitrageWinPays + i, stakes->winPays[i]))
            return result;
    if (!write(ArbitrageStep::Profit, 0, kArbitrageProfit, stakes->profit))
        return result;
    result.colour = stakes->profitable ? ProfitColour::Green : ProfitColour::Red;
    return result;
}

int MultiplierFromText(std::string_view text)
{
    return std::clamp(MultiplierValue(text), kMultiplierMin, kMultiplierMax);
}

Outcome ArbitrageOutcome(const ArbitrageTexts& texts, char separator)
{
    Outcome outcome;
    // Warnings for texts that do not read are put into outcome here, so they remain even when the
    // calculation yields no writes.
    const std::array<double, 4> odds =
        ReadOddsFields(texts.odds, &kArbitrageFields[kArbitrageOdds], separator, outcome);
    ArbitrageResult result = CalcArbitrage(texts.outcomes, odds, MultiplierFromText(texts.multiplier), separator);
    outcome.writes = std::move(result.writes);
    if (result.colour) {
        const FieldColour colour =
            *result.colour == ProfitColour::Green ? FieldColour::LightGreen : FieldColour::LightRed;
        outcome.colour = ColourWrite{Field(kArbitrageProfit), colour};
    } else {
        // Tests outcome.writes because result.writes has already been moved from; a lone first
        // stake gives Stopped, an empty list NoResult.
        outcome.ending = outcome.writes.empty() ? Ending::NoResult : Ending::Stopped;
    }
    return outcome;
}

} // namespace kestrane
