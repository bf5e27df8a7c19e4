#include "odds/exchange/hedge.h"

#include "odds/exchange/bestcent.h"
#include "odds/exchange/exactunits.h"
#include "odds/exchange/limits.h"

namespace kestrane::exchange {

HedgeOutcome Hedge(const HedgeInput& bet)
{
    CheckStake(bet.stake, "the open stake");
    CheckCommission(bet.commission);
    const bool open_back = bet.open == Side::kBack;
    const Price& open_odds = open_back ? CheckedOdds(bet.odds, "the open odds")
                                       : CheckedLayOdds(bet.odds, bet.commission, "the open odds");
    const Price& current_odds = open_back ? CheckedLayOdds(bet.current, bet.commission, "the current odds")
                                          : CheckedOdds(bet.current, "the current odds");
    const OneScale prices = OnOneScale(open_odds, current_odds);
    const Whole unit = prices.unit;
    const Whole open = prices.first;
    const Whole current = prices.second;
    const Whole stake = bet.stake;
    // Profits in parts of 1 / unit of a price times 10^-4 of a commission.
    const Whole cent = unit * kAllCommission;

    // Beside a bookmaker the lay's winnings pay commission as they stand; on
    // the exchange alone the market's net winnings pay it, after the sum.
    const bool net = bet.venue == Venue::kExchange;
    const Whole kept_of_lay = (net ? kAllCommission : kAllCommission - bet.commission) * unit;

    // The back bet's winnings at `price` on `cents`, and a lay's takings on
    // `cents`, in parts of 10^-20 of a cent.
    const auto back_winnings = [unit](Whole price, Whole cents) { return (price - unit) * cents * kAllCommission; };

    SharedOut shared;
    shared.net_commission = net ? bet.commission : 0;
    ProfitLine if_wins;
    ProfitLine if_loses;
    if (open_back) {
        // The open back wins: its winnings less the hedging lay's liability.
        if_wins = {back_winnings(open, stake), -back_winnings(current, 1)};
        // It loses: the lay's takings less the open stake.
        if_loses = {-stake * cent, kept_of_lay};
    } else {
        // The open lay wins: its takings less the hedging back's stake.
        if_wins = {kept_of_lay * stake, -cent};
        // It loses: the back's winnings less the lay's liability.
        if_loses = {-back_winnings(open, stake), back_winnings(current, 1)};
    }
    // Either way a larger hedge gives more when the open bet loses.
    shared.rises = if_loses;
    shared.falls = if_wins;

    HedgeOutcome outcome;
    outcome.stake = BestCent(shared);
    outcome.liability = open_back
                            ? static_cast<std::int64_t>(NearestWhole((current - unit) * outcome.stake, unit))
                            : outcome.stake;
    outcome.if_wins = ProfitCents(if_wins.At(outcome.stake), shared.net_commission, cent);
    outcome.if_loses = ProfitCents(if_loses.At(outcome.stake), shared.net_commission, cent);
    return outcome;
}

} // namespace kestrane::exchange
