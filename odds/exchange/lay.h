#pragma once
// Laying a bet on an exchange against a back bet at a bookmaker, so that the
// bettor nets about the same whichever wins (matched betting).

#include "odds/error.h"
#include "odds/exchange/price.h"

#include <cstdint>
#include <optional>

namespace kestrane::exchange {

enum class BetKind {
    kQualifying,      // the back stake is the bettor's own money
    kFreeNotReturned, // a free bet whose stake a win does not return (SNR)
    kFreeReturned,    // a free bet whose stake a win returns (SR)
};

struct LayInput {
    std::int64_t back_stake = 0; // cents, 1 to kMostStakeCents
    Price back_odds;             // EU odds, above 1, at most kHighestOdds
    Price lay_odds;              // EU odds, above 1 + the commission, at most kHighestOdds
    int commission = 0;          // on the lay's winnings, hundredths of a per cent, 0 to 9999
    BetKind kind = BetKind::kQualifying;
};

struct LayOutcome {
    std::int64_t lay_stake = 0;    // cents
    std::int64_t liability = 0;    // cents: what the lay loses when the back bet wins
    std::int64_t if_back_wins = 0; // cents, the net of both bets
    std::int64_t if_lay_wins = 0;  // cents, the net of both bets
    // Free bets: the smaller profit as a part of the free bet, in hundredths of a per cent.
    std::optional<std::int64_t> kept;

    friend bool operator==(const LayOutcome&, const LayOutcome&) = default;
};

// The lay stake, in whole cents, whose smaller profit is largest (of equal
// ones, the smallest stake), and what it gives; every money figure is the
// exact one rounded once to the nearest cent (halves to the even cent). The
// exact stake that nets the same either way is, with c the commission as a
// part of one,
//   qualifying:              back stake * back odds / (lay odds - c)
//   free, stake not returned: back stake * (back odds - 1) / (lay odds - c)
//   free, stake returned:    back stake * back odds / (lay odds - c)
// and the best cent is the one below or above it. The prices are taken
// exactly (4/6 as 5/3), in whole parts of their least common denominator:
// in 128 bits where it is at most kFinestDenominator, else in GMP's whole
// numbers, so long denominators lose nothing.
// An Exchange error for a figure outside the limits, a commission of 100 %, or
// lay odds at or below 1 + c; of several, the first of the stake, the commission,
// the lay odds and the back odds is named.
//   Lay({1000, 3.0, 3.1, 0, kQualifying}) -> lay stake 968, liability 2033 (2032.8), if back wins -33, if lay wins -32
//   Lay({1000, 3.0, 3.1, 500, kQualifying}) -> lay stake 983, liability 2064, if back wins -64, if lay wins -66
//   Lay({1000, 5.0, 5.5, 500, kFreeNotReturned}) -> lay stake 734, liability 3303, if back wins 697,
//       if lay wins 697 (697.3), kept 6970 (69.70 %)
//   Lay({300, Price(5, 3), 1.5, 0, kQualifying}) -> lay stake 333 (3.33 and 3.34 both keep 0.33: the
//       smaller), liability 166 (1.665, to the even cent), if back wins 34 (0.335), if lay wins 33
//   Lay({1000, 3.0, 1.04, 500, kQualifying}) -> Exchange "the lay odds must lie above 1.05 (1 + the
//       commission of 5 %) and at most 10000"
//   Lay({400, 4/206066663343333322 + 1, 4/206660000006666015 + 1, 0, kFreeNotReturned}) -> lay stake 1
//       (the back bet's winnings of 7.7e-15 cents keep more at 1 cent than at 0)
Result<LayOutcome> Lay(const LayInput& bet);

// Lay's sums carried in GMP's whole numbers whatever the prices: what Lay
// takes where the common denominator is above kFinestDenominator, and the
// plain form of its 128-bit sums, which must give the same outcome or refusal.
//   LayInGmp({1000, 3.0, 3.1, 0, kQualifying}) -> as Lay: lay stake 968, liability 2033, -33, -32
Result<LayOutcome> LayInGmp(const LayInput& bet);

} // namespace kestrane::exchange
