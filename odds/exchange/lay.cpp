#include "odds/exchange/lay.h"

#include "odds/exchange/bestcent.h"
#include "odds/exchange/limits.h"

#include <algorithm>

namespace kestrane::exchange {

LayOutcome Lay(const LayInput& bet)
{
    CheckStake(bet.back_stake, "the back stake");
    CheckCommission(bet.commission);
    const OneScale prices = OnOneScale(CheckedOdds(bet.back_odds, "the back odds"),
                                       CheckedLayOdds(bet.lay_odds, bet.commission, "the lay odds"));
    const Whole unit = prices.unit;
    const Whole back = prices.first;
    const Whole lay = prices.second;
    const Whole stake = bet.back_stake;

    // What the back bet brings when it wins: its winnings, and for a
    // qualifying bet or a free bet whose stake is returned, the stake too.
    const bool qualifying = bet.kind == BetKind::kQualifying;
    const Whole back_wins = (bet.kind == BetKind::kFreeNotReturned ? back - unit : back) * stake;

    // Profits in parts of 1 / unit of a price times 10^-4 of a commission.
    const Whole cent = unit * kAllCommission;
    SharedOut shared;
    // The lay wins: its stake less commission, less the back stake at risk.
    shared.rises = {qualifying ? -stake * cent : 0, (kAllCommission - bet.commission) * unit};
    // The back bet wins: what it brings, less the lay's liability. (A
    // qualifying bet's win less its own stake.)
    shared.falls = {(qualifying ? back_wins - stake * unit : back_wins) * kAllCommission,
                    -(lay - unit) * kAllCommission};

    LayOutcome outcome;
    outcome.lay_stake = BestCent(shared);
    outcome.liability = static_cast<std::int64_t>(NearestWhole((lay - unit) * outcome.lay_stake, unit));
    outcome.if_back_wins = ProfitCents(shared.falls.At(outcome.lay_stake), 0, cent);
    outcome.if_lay_wins = ProfitCents(shared.rises.At(outcome.lay_stake), 0, cent);
    if (!qualifying) {
        const Whole smaller = std::min(shared.falls.At(outcome.lay_stake), shared.rises.At(outcome.lay_stake));
        // cents / stake * 10000 hundredths of a per cent, with a cent of `cent` parts.
        outcome.kept = static_cast<std::int64_t>(NearestWhole(smaller, stake * unit));
    }
    return outcome;
}

} // namespace kestrane::exchange
