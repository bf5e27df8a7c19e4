#include "odds/exchange/hedge.h"

#include "odds/exchange/bestcent.h"
#include "odds/exchange/exactunits.h"
#include "odds/exchange/limits.h"

#include <utility>

namespace kestrane::exchange {
namespace {

// The sums on the prices in whole parts of 1 / unit, in 128 bits or GMP's.
template <class Int>
HedgeOutcome HedgeOn(const HedgeInput& bet, const ScaleOf<Int>& prices)
{
    const bool open_back = bet.open == Side::kBack;
    const Int& unit = prices.unit;
    const Int& open = prices.first;
    const Int& current = prices.second;
    const Int stake = static_cast<long>(bet.stake);
    // Profits in parts of 1 / unit of a price times 10^-4 of a commission.
    const Int cent = unit * kAllCommission;

    // Beside a bookmaker the lay's winnings pay commission as they stand; on
    // the exchange alone the market's net winnings pay it, after the sum.
    const bool net = bet.venue == Venue::kExchange;
    const Int kept_of_lay = (net ? kAllCommission : kAllCommission - bet.commission) * unit;

    // The back bet's winnings at `price` on `cents`, and a lay's takings on
    // `cents`, in parts of 10^-20 of a cent.
    const auto back_winnings = [&unit](const Int& price, const Int& cents) -> Int {
        return (price - unit) * cents * kAllCommission;
    };

    SharedOutOf<Int> shared;
    shared.net_commission = net ? bet.commission : 0;
    ProfitLineOf<Int> if_wins;
    ProfitLineOf<Int> if_loses;
    if (open_back) {
        // The open back wins: its winnings less the hedging lay's liability.
        if_wins = {back_winnings(open, stake), Int(-back_winnings(current, Int(1)))};
        // It loses: the lay's takings less the open stake.
        if_loses = {Int(-stake * cent), kept_of_lay};
    } else {
        // The open lay wins: its takings less the hedging back's stake.
        if_wins = {Int(kept_of_lay * stake), Int(-cent)};
        // It loses: the back's winnings less the lay's liability.
        if_loses = {Int(-back_winnings(open, stake)), back_winnings(current, Int(1))};
    }
    // Either way a larger hedge gives more when the open bet loses.
    shared.rises = if_loses;
    shared.falls = if_wins;

    HedgeOutcome outcome;
    outcome.stake = BestCent(shared);
    outcome.liability =
        open_back ? Narrowed(NearestWhole(Int((current - unit) * static_cast<long>(outcome.stake)), unit))
                  : outcome.stake;
    outcome.if_wins = ProfitCents(if_wins.At(outcome.stake), shared.net_commission, cent);
    outcome.if_loses = ProfitCents(if_loses.At(outcome.stake), shared.net_commission, cent);
    return outcome;
}

struct HedgePrices {
    Price open;
    Price current;
};

Result<HedgePrices> Checked(const HedgeInput& bet)
{
    if (Status stake = CheckStake(bet.stake, "the open stake"); !stake)
        return Fail(std::move(stake).error());
    if (Status commission = CheckCommission(bet.commission); !commission)
        return Fail(std::move(commission).error());
    // The open odds first; the lay's must lie above 1 + the commission.
    const bool open_back = bet.open == Side::kBack;
    Result<Price> open = open_back ? CheckedOdds(bet.odds, "the open odds")
                                   : CheckedLayOdds(bet.odds, bet.commission, "the open odds");
    if (!open)
        return Fail(std::move(open).error());
    Result<Price> current = open_back ? CheckedLayOdds(bet.current, bet.commission, "the current odds")
                                      : CheckedOdds(bet.current, "the current odds");
    if (!current)
        return Fail(std::move(current).error());
    return HedgePrices{*open, *current};
}

} // namespace

Result<HedgeOutcome> Hedge(const HedgeInput& bet)
{
    const Result<HedgePrices> prices = Checked(bet);
    if (!prices)
        return Fail(prices.error());
    if (const std::optional<OneScale> scale = OnOneScale(prices->open, prices->current))
        return HedgeOn(bet, *scale);
    return HedgeOn(bet, OnExactScale(prices->open, prices->current));
}

Result<HedgeOutcome> HedgeInGmp(const HedgeInput& bet)
{
    const Result<HedgePrices> prices = Checked(bet);
    if (!prices)
        return Fail(prices.error());
    return HedgeOn(bet, OnExactScale(prices->open, prices->current));
}

} // namespace kestrane::exchange
