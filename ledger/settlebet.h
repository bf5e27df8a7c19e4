#pragma once
// A ledger bet settled by the settlement engine: exact until one rounding,
// as the bet says.

#include "ledger/bet.h"
#include "odds/error.h"

namespace kestrane::ledger {

// The most cents the ledger keeps in one figure: a stake, a total stake or
// returns (ten trillion in money), so that sums over millions of bets stay exact.
inline constexpr std::int64_t kMostCents = 1'000'000'000'000'000;

// Fills the bet's total stake, returns so far and whether it is settled
// (nothing left open that could change them), from its legs:
// - a slip by the rules of odds/settle (its lines, each way, dead heats,
//   Rule 4, voids), the returns rounded once as the slip says;
// - a back bet: won returns the stake and the winnings less commission,
//   void the stake, lost nothing;
// - a lay bet: its stake at risk is the liability, stake x (odds - 1) to the
//   nearest cent; the selection lost returns the liability and the backer's
//   stake less commission, void the liability, won nothing.
// An Input Error that names the leg when a result does not read or the terms
// cannot settle it.
//   trixie, 10 a line, 5/1 won x 3 -> total stake 40, returns 3240, settled
//   singles, 10, 2.37 open -> total stake 10, returns 0, not settled
//   back 10 at 3.0, 5 %, won -> total stake 10, returns 29 (10 + 20 x 0.95)
//   lay 10 at 3.0, 5 %, lost -> total stake 20, returns 29.50 (20 + 10 x 0.95)
Status SettleBet(Bet& bet);

// The bet with leg `leg` (from 1) given `result`, settled again; an Input
// Error naming the leg when there is no such leg or the result does not read.
//   trixie of 2.0, 3.0, 4.0 open, leg 3 "lost" -> its legs' results open, open, lost; returns 0
//   single at 2.37, leg 1 "won" -> returns 23.70 for 10, settled
//   single at 2.37, leg 2 "won" -> Input Error "the bet has no leg 2"
Result<Bet> WithLegResult(Bet bet, int leg, std::string result);

} // namespace kestrane::ledger
