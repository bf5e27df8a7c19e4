#pragma once
// The exchange's tick ladder: the only prices a large exchange accepts, from
// 1.01 to 1000, in steps that widen as the price lengthens. Prices on it are
// whole hundredths (101 is 1.01), so no step is ever added in binary.

#include "odds/error.h"
#include "odds/exchange/price.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kestrane::exchange {

enum class Direction {
    kNearest, // the nearest price; halfway between two, the lower
    kUp,      // the price itself when on the ladder, else the next above
    kDown,    // the price itself when on the ladder, else the next below
};

// Every price on the ladder, in hundredths, lowest first (350 of them).
//   ExchangeLadder() -> {101, 102, ..., 199, 200, 202, ..., 99000, 100000}
std::span<const int> ExchangeLadder();

// The ladder price for `price` (EU odds, exactly: a double as the decimal
// it reads as), in hundredths. An Exchange error for a price below 1.01
// or above 1000.
//   SnapToLadder(2.27, kNearest) -> 226 (halfway: the lower)   SnapToLadder(2.27, kUp) -> 228
//   SnapToLadder(4.33, kNearest) -> 430
//   SnapToLadder(1.005, kUp) -> Exchange "the price must lie from 1.01 to 1000 to be on the exchange ladder"
Result<int> SnapToLadder(const Price& price, Direction direction);

// The price `ticks` steps above (below, when negative) a ladder price, both in
// hundredths. An Exchange error for a price not on the ladder, or a step off its ends.
//   StepTicks(200, 1) -> 202   StepTicks(202, -2) -> 199
//   StepTicks(201, 1) -> Exchange "2.01 is not a price on the exchange ladder"
//   StepTicks(99000, 2) -> Exchange "2 ticks from there leave the exchange ladder (1.01 to 1000)"
Result<int> StepTicks(int hundredths, int ticks);

// How many ticks lead from one ladder price to another: negative when `to`
// lies below `from`. An Exchange error for a price not on the ladder (of
// two, `to`).
//   TicksBetween(101, 100000) -> 349   TicksBetween(300, 290) -> -5
//   TicksBetween(101, 1010) -> Exchange "10.10 is not a price on the exchange ladder"
Result<int> TicksBetween(int from, int to);

// Whether a price in hundredths is on the ladder.
//   OnLadder(1000) -> true   OnLadder(1010) -> false
bool OnLadder(int hundredths);

} // namespace kestrane::exchange
