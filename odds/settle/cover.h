#pragma once
// Settling a slip without visiting its lines: every bet type's lines are all
// the combinations of its legs of some sizes, so the sum over them of the
// products of their legs' factors n_i/d_i is a sum of coefficients of
//   (d_1 + n_1 x) (d_2 + n_2 x) ... (d_L + n_L x) / (d_1 d_2 ... d_L),
// the coefficient of x^k being the sum over the lines of k legs. L legs take
// L^2 steps where line by line takes (lines x L): a Goliath's 247 lines of 8
// legs are 64 steps instead of 1976. The coefficients are worked in 128-bit
// integers, each step checked for overflow; a slip whose figures outgrow
// them is worked again in GMP integers. Either way the result is exact and
// equals SettleLineByLine's (tests/settle/settle_cover_test.cpp compares them
// on seeded slips).

#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

namespace kestrane {

// The slip settled, without its working: the figures (or the Settle error)
// of Settle(slip, false).
//   goliath, 1 a line, eight 1/1 winners -> 247 lines, stake 247, returns 6544
//   yankee, 1 a line, 1/1 won x 3 and 1/1 lost -> 11 lines, returns 20
Result<Settlement> SettleByCover(const Slip& slip);

// Whether the slip's figures fit the 128-bit path (false: it took GMP's);
// for the test that makes sure both are exercised. A slip that does not
// settle gets its Settle error.
//   eight legs at 1.91 won -> true   eight legs at 1.000000000000000001 won -> false
Result<bool> CoverFitsIn128Bits(const Slip& slip);

} // namespace kestrane
