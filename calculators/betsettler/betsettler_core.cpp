#include "calculators/betsettler/betsettler_core.h"

#include "odds/exactprice.h"
#include "odds/inputerror.h"
#include "odds/notation.h"
#include "odds/settle/money.h"
#include "odds/settle/rule4.h"
#include "odds/settle/settle.h"
#include "odds/settle/slip.h"
#include "odds/settle/working.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr NotationExamples kExamples{"Example: 4/5 or 2/1", "Example: 1.50 or 3,00", "Example: +200 or -150"};

const char* const kResultFields[] = {"EditLines", "EditTotal", "EditReturns", "EditMax", "EditProfit"};

std::string Numbered(const char* stem, int i)
{
    return stem + std::to_string(i + 1);
}

// Whether the price reads in the notation its text has, as the specified
// windows' fields read theirs; one that does not gets their warning, one
// that reads but is no price (-99, 5) the error box's reason.
bool ReadsAsTyped(const std::string& price, char separator)
{
    const std::optional<TypedPrice> typed = ReadTyped(price, NotationOf(price), separator);
    return typed && !(NotationOf(price) == Notation::UK && typed->uk.den == 0);
}

// Each way, every line is two bets, and the working lists both.
//   LinesText(4, false) -> "4"   LinesText(1, true) -> "1 (2 bets)"
std::string LinesText(int lines, bool each_way)
{
    const std::string text = std::to_string(lines);
    return each_way ? text + " (" + std::to_string(2 * lines) + " bets)" : text;
}

Failed Refused(std::string message)
{
    return Fail(ErrorKind::Settle, std::move(message));
}

// A whole number field of a leg row, empty for none; the window's name for
// it and what it takes in the error otherwise.
//   Whole("3", "Position 1", 1, 99, "is not a place from 1 to 99") -> 3   Whole("", ...) -> nothing
//   Whole("95", "Rule 4 1", 0, 90, "is not 0 to 90 pence in the pound") -> a Settle error
//       "Rule 4 1 \"95\" is not 0 to 90 pence in the pound"
Result<std::optional<int>> Whole(const std::string& text, const std::string& name, int lowest, int highest,
                                 const char* complaint)
{
    if (text.empty())
        return std::optional<int>();
    if (text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos) {
        const int n = std::stoi(text);
        if (n >= lowest && n <= highest)
            return std::optional<int>(n);
    }
    return Refused(name + " " + Quoted(text) + " " + complaint);
}

Result<Terms> WindowTerms(const SettlerTexts& texts)
{
    const std::optional<mpq_class> fraction = ReadPlaceFraction(texts.fraction);
    if (!fraction)
        return Refused("Fraction " + Quoted(texts.fraction) + " is not a part of the odds up to 1, as 1/5");
    const std::optional<int> places = ReadPlaces(texts.places);
    if (!places)
        return Refused("Places " + Quoted(texts.places) + " is not 1 to " + std::to_string(kMostPlaces));
    return Terms{*fraction, *places};
}

Result<Leg> WindowLeg(const SettlerLegTexts& row, int i, bool each_way, char separator)
{
    Leg leg;
    Result<mpq_class> odds = ReadExactPrice(row.price, Numbered("Price ", i), separator);
    if (!odds.ok())
        return Refused(std::move(odds).error().message);
    leg.odds = std::move(*odds);
    const std::optional<LegResult> result = LegResultNamed(row.result);
    if (!result)
        return Refused(Numbered("Result ", i) + " " + Quoted(row.result) + " is not a result");
    leg.result = *result;
    if (each_way && (leg.result == LegResult::kHalfWon || leg.result == LegResult::kPush
                     || leg.result == LegResult::kHalfLost))
        return Refused(Numbered("Result ", i) + " is " + row.result + ", which settles win only: clear Each way");
    const Result<std::optional<int>> position =
        Whole(row.position, Numbered("Position ", i), 1, kMostRunners, "is not a place from 1 to 99");
    if (!position.ok())
        return Fail(position.error());
    leg.position = position->value_or(0);
    const Result<std::optional<int>> dead_heat =
        Whole(row.dead_heat, Numbered("Dead heat ", i), 1, kMostRunners, "is not 1 to 99 runners");
    if (!dead_heat.ok())
        return Fail(dead_heat.error());
    leg.dead_heat = dead_heat->value_or(1);
    const Result<std::optional<int>> rule4 =
        Whole(row.rule4, Numbered("Rule 4 ", i), 0, kRule4Cap, "is not 0 to 90 pence in the pound");
    if (!rule4.ok())
        return Fail(rule4.error());
    leg.rule4 = rule4->value_or(0);
    if (Status finished = CheckFinish(leg, position->has_value()); !finished.ok())
        return Refused("Leg " + std::to_string(i + 1) + ": " + finished.error().message);
    return leg;
}

// The slip as the fields hold it: the legs up to the last priced one, an
// unpriced leg between them refused, the leg counts as the window has them.
Result<Slip> WindowSlip(const SettlerTexts& texts, char separator)
{
    Result<const BetType*> named = BetTypeNamed(texts.bet);
    if (!named.ok())
        return Fail(std::move(named).error());
    Slip slip;
    slip.type = *named;
    Result<mpq_class> unit_stake = ReadUnitStake(texts.unit_stake, "Unit stake", separator);
    if (!unit_stake.ok())
        return Fail(std::move(unit_stake).error());
    slip.unit_stake = std::move(*unit_stake);
    if (texts.each_way) {
        Result<Terms> terms = WindowTerms(texts);
        if (!terms.ok())
            return Fail(std::move(terms).error());
        slip.terms = std::move(*terms);
    }
    int count = kSettlerLegs;
    while (count > 0 && texts.legs[static_cast<std::size_t>(count - 1)].price.empty())
        --count;
    // The window holds fewer legs than a slip may: its limits are its own.
    BetType type = *slip.type;
    type.most_legs = std::min(type.most_legs, kSettlerLegs);
    if (Status counted = CheckLegCount(type, count); !counted.ok())
        return Fail(std::move(counted).error());
    for (int i = 0; i < count; ++i) {
        const SettlerLegTexts& row = texts.legs[static_cast<std::size_t>(i)];
        if (row.price.empty())
            return Refused(Numbered("Price ", i) + " is empty: each leg up to the last needs its price");
        Result<Leg> leg = WindowLeg(row, i, texts.each_way, separator);
        if (!leg.ok())
            return Fail(std::move(leg).error());
        slip.legs.push_back(std::move(*leg));
    }
    return slip;
}

} // namespace

SettlerOutcome SettleBetOutcome(const SettlerTexts& texts, char separator)
{
    SettlerOutcome settled;
    Outcome& outcome = settled.outcome;
    outcome.cleared.assign(std::begin(kResultFields), std::end(kResultFields));
    for (int i = 0; i < kSettlerLegs; ++i) {
        const std::string& price = texts.legs[static_cast<std::size_t>(i)].price;
        if (!price.empty() && !ReadsAsTyped(price, separator)
            && !ReadExactPrice(price, Numbered("Price ", i), separator).ok())
            outcome.warnings.push_back(
                {Numbered("EditPrice", i), InvalidValueWarning(price, ExampleOf(NotationOf(price), kExamples))});
    }
    if (!outcome.warnings.empty()) {
        outcome.ending = Ending::NoResult;
        return settled;
    }
    Result<Slip> slip = WindowSlip(texts, separator);
    Result<Settlement> settled_slip = slip.ok() ? Settle(*slip, true) : Fail(slip.error());
    if (!settled_slip.ok()) {
        outcome.ending = Ending::Error;
        outcome.error = settled_slip.error().message + ".";
        return settled;
    }
    const Settlement& settlement = *settled_slip;
    outcome.writes = {
        {"EditLines", LinesText(settlement.lines, texts.each_way)},
        {"EditTotal", CentsWithDecimalsText(settlement.stake_cents, separator)},
        {"EditReturns", CentsWithDecimalsText(settlement.returns_cents, separator)},
        {"EditMax", CentsWithDecimalsText(settlement.max_returns_cents, separator)},
        {"EditProfit", CentsWithDecimalsText(settlement.profit_cents, separator)},
    };
    outcome.colour = ColourWrite{"EditProfit", settlement.profit_cents > 0 ? FieldColour::LightGreen
                                                                            : FieldColour::LightRed};
    for (std::size_t i = 0; i < settlement.working.size(); ++i) {
        settled.working.push_back(WorkingText(static_cast<int>(i + 1), settlement.working[i], slip->unit_stake,
                                              slip->rounding, separator));
    }
    return settled;
}

} // namespace kestrane
