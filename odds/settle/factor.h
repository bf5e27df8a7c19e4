#pragma once
// What one leg brings to a line, by its result: the one rule both ways of
// summing a slip's lines (line by line, and by cover) multiply.
//
// - won: 1 + (odds - 1) x (1 - D/100), divided by a dead heat's runners;
// - half won: half that and half the stake back; push and void: 1; half lost: 1/2;
// - placed, on the place half: 1 + (odds - 1) x the fraction x (1 - D/100)
//   within the places paid (a winner is placed too), the dead heat sharing
//   the places left; outside them, and a placed leg on the win half, 0;
// - lost: 0; open: what it brings when won, marked open.

#include "odds/error.h"
#include "odds/settle/leg.h"
#include "odds/settle/terms.h"

#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <gmpxx.h>

#include <vector>

namespace kestrane {

// num/den as computed, not in lowest terms: no greatest common divisor is
// sought per leg.
struct Factor {
    mpz_class num;
    mpz_class den = 1;
    bool open = false;
};

// The leg on a line's win half.
//   5/1 won -> 600/100   8/1 won dh=2 -> 900/200   2.0 half-won -> 300/200
//   5/1 placed -> 0      2.0 push -> 1             3/1 open -> 400/100, open
Factor WinFactor(const Leg& leg);

// The leg on a line's place half at `terms`; `number` names it in the error
// of a result that settles win only (half won, push, half lost).
//   5/1 placed pos=3 at 1/5:3 -> 1000/500     5/1 placed pos=4 at 1/5:3 -> 0
//   8/1 placed at 1/5:1 -> 0 (placed is not first: outside one place)
//   2.0 half-won -> Settle "leg 1: half-won settles win only, not each way"
Result<Factor> PlaceFactor(const Leg& leg, const Terms& terms, int number);

// Every leg's factor on the slip's win half, or on its place half at the
// slip's terms or the leg's own. A Settle error for a leg's own terms on a
// win-only slip, or a win-only result on the place half.
//   5/1 won, 2/1 lost on the win half -> {600/100, 0}
Result<std::vector<Factor>> SlipFactors(const Slip& slip, bool place);

// The sums of one half of a slip's lines over one denominator: the lines'
// products are returns / denominator (the settled lines) and max_returns /
// denominator (every line, open legs as won).
struct HalfSums {
    mpz_class denominator = 1;
    mpz_class returns;
    mpz_class max_returns;
};

// The settlement's money from its halves' sums: the returns and maximum
// exact and rounded as the slip says, the total stake and the profit. A
// win-only slip's place half is HalfSums{} (nothing over 1).
//   10 a line, 1 line, win {100, 600, 600} -> returns 60, stake 10, profit 50
void SettleMoney(const Slip& slip, const HalfSums& win, const HalfSums& place, Settlement& settlement);

} // namespace kestrane
