#pragma once
// Settling a slip: every line's return, what the slip returns so far and at
// most, its stake and profit, exact until one rounding at the end.
//
// The rules:
// - a line returns the unit stake times the product of its legs' factors; a
//   lost leg makes it 0, a void leg or a push counts 1, a half-lost leg 1/2,
//   a half-won leg (1 + odds) / 2 (odds/settle/factor.h has every factor);
// - each way, every line is two: a win line, and a place line whose legs pay
//   1 + (odds - 1) x the fraction when placed within the places paid (a
//   winner is placed too), else 0;
// - a dead heat of N runners divides the stake on the leg by N and pays on
//   the places left to them: 1/N on the win, min(N, places - position + 1)/N
//   on the place;
// - Rule 4 takes D pence in the pound off the winnings, not the stake, on both
//   halves: 1 + (odds - 1) x (1 - D/100) (x the fraction on the place);
// - returns so far count the lines whose legs are all settled, and those with
//   a lost leg (at 0); the maximum return counts every open leg as won;
// - the total stake is the unit stake x the lines (x 2 each way), exact; the
//   returns are rounded once, down to the cent unless the slip says nearest;
//   the profit is the rounded returns less the total stake.

#include "odds/error.h"
#include "odds/settle/bettype.h"
#include "odds/settle/slip.h"

#include <gmpxx.h>

#include <vector>

namespace kestrane {

// One line of a settled slip (one half of an each-way line).
struct SettledLine {
    LegSet legs = 0;
    bool place = false;   // the place half of an each-way line
    bool settled = false; // every leg settled, or a lost one
    mpq_class value;      // settled: its return; else the most it can return
};

struct Settlement {
    int lines = 0;              // the bets of the type on the slip's legs, an each-way line once
    mpz_class stake_cents;      // the total stake, exact
    mpq_class returns;          // before rounding
    mpq_class max_returns;
    mpz_class returns_cents;    // rounded as the slip says
    mpz_class max_returns_cents;
    mpz_class profit_cents;     // rounded returns less the total stake
    // Where asked for: line by line, the win lines, then the place lines.
    std::vector<SettledLine> working;
};

// The slip settled by the rules above, with its working where `working` is
// set (it costs more: every line is visited). Without it the lines are summed
// by cover (odds/settle/cover.h), the same figures. A Settle error names a
// leg that the terms cannot settle: a leg's own terms on a win-only slip, or
// a half-won, push or half-lost leg on an each-way slip.
//   trixie, 10 a line, 5/1 won x 3 -> 4 lines, stake 40, returns 3240, profit 3200
//   single, 15 each way at 1/5:3, 9/2 placed -> 1 line, stake 30, returns 28.5, profit -1.5
//   patent, 1 a line, 1/1 won, 2/1 void, 3/1 open -> 7 lines, stake 7, returns 5, max returns 29
//   single each way at 1/4:3, 16/1 placed pos=3 dh=2, 20 a line -> returns 50
//   single, 10, 8/1 won r4=25 -> returns 70
Result<Settlement> Settle(const Slip& slip, bool working = false);

// The plain settlement every other way must equal: each line's product of
// its legs' factors, line by line, with the working where `working` is set.
//   trixie, 10 a line, 5/1 won x 3 -> the same settlement as Settle's, or the same Settle error
Result<Settlement> SettleLineByLine(const Slip& slip, bool working);

} // namespace kestrane
