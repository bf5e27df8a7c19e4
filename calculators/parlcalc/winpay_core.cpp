#include "calculators/parlcalc/winpay_core.h"

#include "calculators/common/oddsfields_core.h"
#include "odds/fperror.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"

#include <optional>

namespace kestrane {

namespace {

// An empty or rejected leg field reads as 0; it must not wipe out the parlay.
long double LegFactor(double leg)
{
    return leg == 0 ? 1.0L : leg;
}

} // namespace

std::string CalcWinPay(const std::array<double, kParlayLegs>& legs, std::string_view wager, char separator)
{
    const std::optional<double> stake = TryParseDecimal(wager, separator);
    if (!stake)
        return "0";
    try {
        // Kept in extended precision throughout: a run of long prices may pass
        // the double range on the way and come back into it after a short one.
        long double product = LegFactor(legs[0]);
        for (std::size_t i = 1; i < legs.size(); ++i)
            product = Mul(product, LegFactor(legs[i]));
        const double winPay = ToDouble(Mul(*stake, product));
        return GeneralText(RoundToCents(winPay), separator);
    } catch (const FloatError&) {
        return "0";
    }
}

Outcome WinPayOutcome(const ParlayTexts& texts, char separator)
{
    const std::string winPay(kParlayFields[kParlayWinPay].field);
    Outcome outcome;
    outcome.cleared.push_back(winPay);
    const std::array<double, kParlayLegs> legs =
        ReadOddsFields(texts.legs, &kParlayFields[kParlayLeg], separator, outcome);
    outcome.writes.push_back({winPay, CalcWinPay(legs, texts.wager, separator)});
    return outcome;
}

} // namespace kestrane
