#pragma once
// Hedging an open bet: a bet the other way at the current odds so that the
// bettor nets about the same whatever happens ("greening up").

#include "odds/error.h"
#include "odds/exchange/price.h"

#include <cstdint>

namespace kestrane::exchange {

enum class Side { kBack, kLay };

// Where the commission falls. At a bookmaker beside the exchange: on the
// lay's own winnings. Both bets on the exchange: on the market's net
// winnings, whichever way the event goes.
enum class Venue { kBookmaker, kExchange };

struct HedgeInput {
    Side open = Side::kBack;  // the open bet; the hedge is the other side
    std::int64_t stake = 0;   // the open bet's stake, cents, 1 to kMostStakeCents
    Price odds;               // the open bet's EU odds
    Price current;            // the EU odds the hedge is struck at
    int commission = 0;       // hundredths of a per cent, 0 to 9999
    Venue venue = Venue::kBookmaker;
};

struct HedgeOutcome {
    std::int64_t stake = 0;     // the hedge's stake, cents
    std::int64_t liability = 0; // what the hedge loses when it loses: a lay's liability, a back's stake
    std::int64_t if_wins = 0;   // cents, the net of both bets when the open bet wins
    std::int64_t if_loses = 0;  // cents, the net of both bets when the open bet loses

    friend bool operator==(const HedgeOutcome&, const HedgeOutcome&) = default;
};

// The hedge's stake in whole cents whose smaller net is largest (of equal
// ones, the smallest stake), and what it gives, each money figure the exact
// one rounded once to the nearest cent (halves to the even cent). The exact
// level stake is the open stake * odds / current odds without commission.
// The prices are taken exactly, as Lay takes them, long denominators too.
// The lay's odds (the open bet's or the current ones) must lie above 1 + the
// commission: an Exchange error otherwise, for a commission of 100 %, or for a
// figure outside the limits; of several, the first of the stake, the commission,
// the open odds and the current odds is named.
//   Hedge({kBack, 1000, 8.8, 7.8, 0, kBookmaker}) -> stake 1128, liability 7670, if wins 130 (129.6), if loses 128
//   Hedge({kBack, 1000, 3.0, 2.0, 500, kBookmaker}) -> stake 1538, liability 1538, if wins 462, if loses 461
//   Hedge({kBack, 1000, 3.0, 2.0, 500, kExchange}) -> stake 1500, liability 1500, if wins 475, if loses 475
//   Hedge({kLay, 1000, 2.0, 3.0, 0, kBookmaker}) -> stake 667, liability 667, if wins 333, if loses 334
//   Hedge({kLay, 400, 4/206066663343333322 + 1, 4/90666000000666015 + 1, 0, kBookmaker}) -> stake 399
//       (the exact level stake is 400 * odds / current, a hair below 400)
//   Hedge({kBack, 1000, 3.0, 1.01, 100, kExchange}) -> Exchange "the current odds must lie above 1.01
//       (1 + the commission of 1 %) and at most 10000"
Result<HedgeOutcome> Hedge(const HedgeInput& bet);

// Hedge's sums carried in GMP's whole numbers whatever the prices, as
// LayInGmp is Lay's: the same outcome as Hedge.
//   HedgeInGmp({kBack, 1000, 8.8, 7.8, 0, kBookmaker}) -> as Hedge: stake 1128, liability 7670, 130, 128
Result<HedgeOutcome> HedgeInGmp(const HedgeInput& bet);

} // namespace kestrane::exchange
