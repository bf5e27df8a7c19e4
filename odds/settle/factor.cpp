#include "odds/settle/factor.h"

#include <algorithm>
#include <string>

namespace kestrane {
namespace {

// 1 + (odds - 1) x part x (1 - D/100): the stake back and the winnings at the
// part of the odds, less the Rule 4 deduction. With odds p/q and part a/b:
// (100 q b + (p - q) a (100 - D)) / (100 q b).
Factor Paid(const Leg& leg, const mpz_class& part_num, const mpz_class& part_den, bool open)
{
    const mpz_class& p = leg.odds.get_num();
    const mpz_class& q = leg.odds.get_den();
    Factor factor;
    factor.den = 100 * q * part_den;
    factor.num = factor.den + (p - q) * part_num * (100 - leg.rule4);
    factor.open = open;
    return factor;
}

// The share of a dead heat: the stake divided by the runners sharing the
// position, paid on those of them the places reach.
void Share(Factor& factor, int paid, int dead_heat)
{
    factor.num *= paid;
    factor.den *= dead_heat;
}

const char* WinOnlyName(LegResult result)
{
    switch (result) {
    case LegResult::kHalfWon:
        return "half-won";
    case LegResult::kPush:
        return "push";
    case LegResult::kHalfLost:
        return "half-lost";
    default:
        return nullptr;
    }
}

} // namespace

Factor WinFactor(const Leg& leg)
{
    const mpz_class one = 1;
    switch (leg.result) {
    case LegResult::kWon: {
        Factor factor = Paid(leg, one, one, false);
        Share(factor, 1, leg.dead_heat);
        return factor;
    }
    case LegResult::kHalfWon: {
        // Half the stake at the price, half returned: (1 + paid) / 2.
        Factor factor = Paid(leg, one, one, false);
        factor.num += factor.den;
        factor.den *= 2;
        return factor;
    }
    case LegResult::kVoid:
    case LegResult::kPush:
        return {1};
    case LegResult::kHalfLost:
        return {1, 2};
    case LegResult::kOpen:
        return Paid(leg, one, one, true);
    case LegResult::kPlaced:
    case LegResult::kLost:
        break;
    }
    return {0};
}

Result<Factor> PlaceFactor(const Leg& leg, const Terms& terms, int number)
{
    const mpz_class& a = terms.fraction.get_num();
    const mpz_class& b = terms.fraction.get_den();
    if (const char* name = WinOnlyName(leg.result))
        return Fail(ErrorKind::Settle,
                    "leg " + std::to_string(number) + ": " + name + " settles win only, not each way");
    switch (leg.result) {
    case LegResult::kWon:
    case LegResult::kPlaced: {
        // Placed is not first: a placed leg of no given position is at least second.
        const int position = leg.position == 0 ? 2 : leg.position;
        if (leg.result == LegResult::kPlaced && position > terms.places)
            return Factor{0};
        // The places left to the runners sharing the position; a placed leg
        // of no given position shares none.
        const int left = leg.position == 0 ? 1 : terms.places - leg.position + 1;
        Factor factor = Paid(leg, a, b, false);
        Share(factor, std::min(leg.dead_heat, left), leg.dead_heat);
        return factor;
    }
    case LegResult::kVoid:
        return Factor{1};
    case LegResult::kOpen:
        return Paid(leg, a, b, true);
    default:
        break;
    }
    return Factor{0};
}

Result<std::vector<Factor>> SlipFactors(const Slip& slip, bool place)
{
    std::vector<Factor> factors;
    factors.reserve(slip.legs.size());
    for (std::size_t i = 0; i < slip.legs.size(); ++i) {
        const Leg& leg = slip.legs[i];
        const int number = static_cast<int>(i + 1);
        if (!slip.terms && leg.terms)
            return Fail(ErrorKind::Settle,
                        "leg " + std::to_string(number) + ": its own each-way terms need an each-way slip");
        if (!place) {
            factors.push_back(WinFactor(leg));
            continue;
        }
        Result<Factor> factor = PlaceFactor(leg, leg.terms ? *leg.terms : *slip.terms, number);
        if (!factor.ok())
            return Fail(std::move(factor).error());
        factors.push_back(std::move(*factor));
    }
    return factors;
}

namespace {

// unit x (a / b + c / d), in lowest terms.
mpq_class Amount(const mpq_class& unit, const mpz_class& a, const mpz_class& b, const mpz_class& c,
                 const mpz_class& d)
{
    mpq_class amount(a * d + c * b, b * d);
    amount.canonicalize();
    return amount * unit;
}

} // namespace

void SettleMoney(const Slip& slip, const HalfSums& win, const HalfSums& place, Settlement& settlement)
{
    settlement.returns = Amount(slip.unit_stake, win.returns, win.denominator, place.returns, place.denominator);
    settlement.max_returns =
        Amount(slip.unit_stake, win.max_returns, win.denominator, place.max_returns, place.denominator);
    const mpq_class stake = slip.unit_stake * settlement.lines * (slip.terms ? 2 : 1);
    settlement.stake_cents = stake.get_num() * 100 / stake.get_den();
    settlement.returns_cents = ToCents(settlement.returns, slip.rounding);
    settlement.max_returns_cents = ToCents(settlement.max_returns, slip.rounding);
    settlement.profit_cents = settlement.returns_cents - settlement.stake_cents;
}

} // namespace kestrane
