#include "calculators/betsettler/betsettler_core.h"

#include "odds/inputerror.h"

#include "odds/notation.h"
#include "odds/settle/error.h"
#include "odds/settle/exactodds.h"
#include "odds/settle/settle.h"
#include "odds/settle/working.h"

namespace kestrane {
namespace {

constexpr NotationExamples kExamples{"Example: 4/5 or 2/1", "Example: 1.50 or 3,00", "Example: +200 or -150"};

const char* const kResultFields[] = {"EditLines", "EditTotal", "EditReturns", "EditMax", "EditProfit"};

std::string Numbered(const char* stem, int i)
{
    return stem + std::to_string(i + 1);
}

// "9/2 placed pos=3 dh=2": the row as one leg text; the number fields each
// one word (a blank in one would start another option).
std::string LegText(const SettlerLegTexts& leg, int number)
{
    std::string text = leg.price + " " + leg.result;
    const std::pair<const char*, const std::string*> options[] = {
        {"pos", &leg.position}, {"dh", &leg.dead_heat}, {"r4", &leg.rule4}};
    for (const auto& [key, value] : options) {
        if (value->empty())
            continue;
        if (value->find_first_not_of("0123456789") != std::string::npos)
            throw SettleError("leg " + std::to_string(number) + ": " + key + " " + Quoted(*value)
                              + " is not a whole number");
        text.append(" ").append(key).append("=").append(*value);
    }
    return text;
}

std::string TermsText(const SettlerTexts& texts)
{
    return texts.each_way ? texts.fraction + ":" + texts.places : std::string();
}

} // namespace

SettlerOutcome SettleBetOutcome(const SettlerTexts& texts, char separator)
{
    SettlerOutcome settled;
    Outcome& outcome = settled.outcome;
    outcome.cleared.assign(std::begin(kResultFields), std::end(kResultFields));
    for (int i = 0; i < kSettlerLegs; ++i) {
        const std::string& price = texts.legs[static_cast<std::size_t>(i)].price;
        if (!price.empty() && !ExactOdds(price, separator))
            outcome.warnings.push_back(
                {Numbered("EditPrice", i), InvalidValueWarning(price, ExampleOf(NotationOf(price), kExamples))});
    }
    if (!outcome.warnings.empty()) {
        outcome.ending = Ending::NoResult;
        return settled;
    }
    try {
        // The legs up to the last priced one; an unpriced leg between them is an error of the slip.
        std::vector<std::string> legs;
        int count = kSettlerLegs;
        while (count > 0 && texts.legs[static_cast<std::size_t>(count - 1)].price.empty())
            --count;
        for (int i = 0; i < count; ++i) {
            const SettlerLegTexts& leg = texts.legs[static_cast<std::size_t>(i)];
            legs.push_back(leg.price.empty() ? std::string() : LegText(leg, i + 1));
        }
        const std::string terms = TermsText(texts);
        SlipTexts slip_texts{.bet = texts.bet, .unit_stake = texts.unit_stake, .terms = terms};
        slip_texts.legs.assign(legs.begin(), legs.end());
        const Slip slip = ReadSlip(slip_texts, separator);
        const Settlement settlement = Settle(slip, true);
        outcome.writes = {
            {"EditLines", std::to_string(settlement.lines)},
            {"EditTotal", SettledText(settlement.stake_cents, separator)},
            {"EditReturns", SettledText(settlement.returns_cents, separator)},
            {"EditMax", SettledText(settlement.max_returns_cents, separator)},
            {"EditProfit", SettledText(settlement.profit_cents, separator)},
        };
        outcome.colour = ColourWrite{"EditProfit", settlement.profit_cents > 0 ? FieldColour::LightGreen
                                                                                : FieldColour::LightRed};
        for (std::size_t i = 0; i < settlement.working.size(); ++i) {
            settled.working.push_back(WorkingText(static_cast<int>(i + 1), settlement.working[i], slip.unit_stake,
                                                  slip.rounding, separator));
        }
    } catch (const SettleError& e) {
        outcome.ending = Ending::Error;
        outcome.error = e.Message() + ".";
    }
    return settled;
}

} // namespace kestrane
