#include "odds/exchange/lay.h"

#include "odds/exchange/bestcent.h"
#include "odds/exchange/limits.h"

#include <utility>

namespace kestrane::exchange {
namespace {

// The sums on the prices in whole parts of 1 / unit, in 128 bits or GMP's.
template <class Int>
LayOutcome LayOn(const LayInput& bet, const ScaleOf<Int>& prices)
{
    const Int& unit = prices.unit;
    const Int& back = prices.first;
    const Int& lay = prices.second;
    const Int stake = static_cast<long>(bet.back_stake);

    // What the back bet brings when it wins: its winnings, and for a
    // qualifying bet or a free bet whose stake is returned, the stake too.
    const bool qualifying = bet.kind == BetKind::kQualifying;
    const Int back_wins = (bet.kind == BetKind::kFreeNotReturned ? Int(back - unit) : back) * stake;

    // Profits in parts of 1 / unit of a price times 10^-4 of a commission.
    const Int cent = unit * kAllCommission;
    SharedOutOf<Int> shared;
    // The lay wins: its stake less commission, less the back stake at risk.
    shared.rises = {qualifying ? Int(-stake * cent) : Int(0), Int((kAllCommission - bet.commission) * unit)};
    // The back bet wins: what it brings, less the lay's liability. (A
    // qualifying bet's win less its own stake.)
    shared.falls = {(qualifying ? Int(back_wins - stake * unit) : back_wins) * kAllCommission,
                    Int(-(lay - unit) * kAllCommission)};

    LayOutcome outcome;
    outcome.lay_stake = BestCent(shared);
    const Int lay_stake = static_cast<long>(outcome.lay_stake);
    outcome.liability = Narrowed(NearestWhole(Int((lay - unit) * lay_stake), unit));
    const Int if_back_wins = shared.falls.At(outcome.lay_stake);
    const Int if_lay_wins = shared.rises.At(outcome.lay_stake);
    outcome.if_back_wins = ProfitCents(if_back_wins, 0, cent);
    outcome.if_lay_wins = ProfitCents(if_lay_wins, 0, cent);
    if (!qualifying) {
        const Int& smaller = if_back_wins < if_lay_wins ? if_back_wins : if_lay_wins;
        // cents / stake * 10000 hundredths of a per cent, with a cent of `cent` parts.
        outcome.kept = Narrowed(NearestWhole(smaller, Int(stake * unit)));
    }
    return outcome;
}

struct LayPrices {
    Price back;
    Price lay;
};

Result<LayPrices> Checked(const LayInput& bet)
{
    if (Status stake = CheckStake(bet.back_stake, "the back stake"); !stake)
        return Fail(std::move(stake).error());
    if (Status commission = CheckCommission(bet.commission); !commission)
        return Fail(std::move(commission).error());
    // The lay odds first: of two bad prices, the lay's is the one named.
    Result<Price> lay = CheckedLayOdds(bet.lay_odds, bet.commission, "the lay odds");
    if (!lay)
        return Fail(std::move(lay).error());
    Result<Price> back = CheckedOdds(bet.back_odds, "the back odds");
    if (!back)
        return Fail(std::move(back).error());
    return LayPrices{*back, *lay};
}

} // namespace

Result<LayOutcome> Lay(const LayInput& bet)
{
    const Result<LayPrices> prices = Checked(bet);
    if (!prices)
        return Fail(prices.error());
    if (const std::optional<OneScale> scale = OnOneScale(prices->back, prices->lay))
        return LayOn(bet, *scale);
    return LayOn(bet, OnExactScale(prices->back, prices->lay));
}

Result<LayOutcome> LayInGmp(const LayInput& bet)
{
    const Result<LayPrices> prices = Checked(bet);
    if (!prices)
        return Fail(prices.error());
    return LayOn(bet, OnExactScale(prices->back, prices->lay));
}

} // namespace kestrane::exchange
