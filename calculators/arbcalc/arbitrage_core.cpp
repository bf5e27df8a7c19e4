#include "calculators/arbcalc/arbitrage_core.h"

#include "calculators/arbcalc/multiplier_core.h"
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
    return std::string(kArbitrageFields[at].field);
}

} // namespace

ArbitrageResult CalcArbitrage(int outcomes, const std::array<double, 4>& odds, int multiplier, char separator)
{
    ArbitrageResult result;
    const int n = std::clamp(outcomes, 2, 4);
    for (int i = 0; i < n; ++i) {
        if (!(odds[i] > 0))
            return result;
    }

    // Each text goes into the result as soon as its value is known, so that a
    // failure further on leaves exactly the texts written before it.
    auto write = [&](std::string field, double value) {
        result.writes.push_back({std::move(field), GeneralText(RoundToCents(value), separator)});
    };
    try {
        // e is one formula: the prices summed and multiplied with a 64-bit
        // significand, rounded to double once.
        long double sum = odds[0];
        for (int i = 1; i < n; ++i)
            sum = Add(sum, odds[i]);
        const double e = ToDouble(Mul(multiplier, sum));

        std::array<double, 4> stakes{};
        for (int i = 0; i < n; ++i) {
            stakes[i] = ToDouble(Div(e, odds[i]));
            write(Field(kArbitrageStakes + static_cast<std::size_t>(i)), stakes[i]);
        }

        // The total comes from the unrounded stakes, so it can differ by a cent
        // from the sum of the stakes shown.
        long double total = stakes[0];
        for (int i = 1; i < n; ++i)
            total = Add(total, stakes[i]);
        const double t = ToDouble(total);
        write(Field(kArbitrageTotal), t);

        double firstWinPay = 0;
        for (int i = 0; i < n; ++i) {
            const double winPay = ToDouble(Mul(stakes[i], odds[i]));
            if (i == 0)
                firstWinPay = winPay;
            write(Field(kArbitrageWinPays + static_cast<std::size_t>(i)), winPay);
        }

        const double profit = ToDouble(Sub(firstWinPay, t));
        write(Field(kArbitrageProfit), profit);
        // The unrounded profit decides: exactly 0 is no profit.
        result.colour = profit > 0 ? ProfitColour::Green : ProfitColour::Red;
    } catch (const FloatError&) {
        // The calculation ends where it failed; what was written stays.
    }
    return result;
}

int MultiplierFromText(std::string_view text)
{
    return std::clamp(MultiplierValue(text), kMultiplierMin, kMultiplierMax);
}

Outcome ArbitrageOutcome(const ArbitrageTexts& texts, char separator)
{
    Outcome outcome;
    const std::array<double, 4> odds =
        ReadOddsFields(texts.odds, &kArbitrageFields[kArbitrageOdds], separator, outcome);
    ArbitrageResult result = CalcArbitrage(texts.outcomes, odds, MultiplierFromText(texts.multiplier), separator);
    outcome.writes = std::move(result.writes);
    if (result.colour) {
        const FieldColour colour =
            *result.colour == ProfitColour::Green ? FieldColour::LightGreen : FieldColour::LightRed;
        outcome.colour = ColourWrite{Field(kArbitrageProfit), colour};
    } else {
        outcome.ending = outcome.writes.empty() ? Ending::NoResult : Ending::Stopped;
    }
    return outcome;
}

} // namespace kestrane
