#pragma once
// The checks of the exchange sums' inputs, each returning an Exchange error
// whose message names the input by `name`.

#include "odds/error.h"
#include "odds/exchange/price.h"

#include <cstdint>

namespace kestrane::exchange {

// A stake from 1 cent to kMostStakeCents.
//   CheckStake(500, "the back stake") -> Ok()
//   CheckStake(0, "the back stake") -> Exchange "the back stake must lie from 0.01 to 10000000.00"
Status CheckStake(std::int64_t cents, const char* name);

// A commission from 0 to all of it (10000 hundredths of a per cent), but
// not all of it: at 100 % a winning lay keeps nothing, so no stake lays a
// bet off or hedges it.
//   CheckCommission(500) -> Ok()
//   CheckCommission(10001) -> Exchange "the commission must lie from 0 to 100 %"
//   CheckCommission(10000) -> Exchange "a commission of 100 % leaves a winning lay nothing, so no
//       stake lays a bet off or hedges it: the commission must lie below 100 %"
Status CheckCommission(int hundredths);

// EU odds above 1 and at most kHighestOdds; returns them.
//   CheckedOdds(1.5, "the back odds") -> 1.5
//   CheckedOdds(1, "the back odds") -> Exchange "the back odds must lie above 1 and at most 10000"
Result<Price> CheckedOdds(const Price& odds, const char* name);
Result<double> CheckedOdds(double odds, const char* name);

// The odds of a lay: above 1 + the commission as a part of one, and at most
// kHighestOdds; returns them.
//   CheckedLayOdds(1.06, 500, "the lay odds") -> 1.06
//   CheckedLayOdds(1.05, 500, "the lay odds") -> an Exchange error
//       "the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000"
Result<Price> CheckedLayOdds(const Price& odds, int commission, const char* name);
Result<double> CheckedLayOdds(double odds, int commission, const char* name);

} // namespace kestrane::exchange
