/*
 * Works out a parlay's win pay as text and records the field changes that show it. WinPayOutcome
 * passes its outcome to ReadOddsFields along with the leg texts, then adds CalcWinPay's text as
 * the last write.
 */
#include "calculators/parlcalc/winpay_core.h"

#include "calculators/common/oddsfields_core.h"
#include "engine/winpay.h"
#include "odds/numtext.h"
#include "odds/parse.h"

#include <optional>

namespace kestrane {

std::string CalcWinPay(const std::array<double, kParlayLegs>& legs, std::string_view wager, char separator)
{
    const Result<double> stake = ParseDecimal(wager, separator);
    if (!stake)
        return "0";
    // Legs of 2.5, 1.8, 1.6667 and 2.2 multiply to 16.5, so a stake of 10 pays 165.
    const Result<engine::WinPay> pay = engine::ParlayWinPay({legs, *stake});
    return pay ? GeneralText(pay->winPay, separator) : "0";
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
