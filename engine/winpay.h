#pragma once
// The Parlay Calculator's engine: what a parlay of up to fourteen legs pays.

#include "odds/error.h"

#include <array>
#include <cstddef>

namespace kestrane::engine {

inline constexpr std::size_t kParlayLegs = 14;

// legs: EU odds of each leg, 0 for a leg not taken (it counts as 1);
// wager: the stake.
struct WinPayInput {
    std::array<double, kParlayLegs> legs{};
    double wager = 0;
};

// The wager times the product of the legs, rounded to cents.
struct WinPay {
    double winPay = 0;
};

// The product is carried in extended precision throughout, so a run of long
// prices may pass the double range and come back into it. A failure
// (a win pay beyond the double range or too large to round to cents) is
// ErrorKind::Arithmetic with the arithmetic's own message.
//   ParlayWinPay({{2.5, 1.8, 1 + 100.0 / 150, 2.2}, 10}) -> 165
//   ParlayWinPay({{1e300, 1e300}, 1}) -> Arithmetic error "Floating point overflow"
Result<WinPay> ParlayWinPay(const WinPayInput& input);

} // namespace kestrane::engine
