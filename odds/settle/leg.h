#pragma once
// One leg of a slip as typed: its price, its result and what the result
// needs besides (position, dead heat, Rule 4, its own each-way terms).

#include "odds/settle/terms.h"

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace kestrane {

enum class LegResult {
    kWon,    // first
    kPlaced, // placed but not first
    kLost,
    kVoid,   // a non-runner or a void event: the line goes on at 1
    kOpen,   // not yet run
    // A bet on a line (an Asian handicap, a goal total) settles in halves:
    kHalfWon,  // half the stake won, half returned
    kPush,     // the stake returned
    kHalfLost, // half the stake returned, half lost
};

struct Leg {
    mpq_class odds;              // EU odds, above 1
    LegResult result = LegResult::kOpen;
    int position = 0;            // 0 when not given; a winner's is 1
    int dead_heat = 1;           // the runners sharing the position
    int rule4 = 0;               // pence in the pound off the winnings, 0 to 90
    std::optional<Terms> terms;  // this leg's own each-way terms
};

// The most runners a dead heat or a position can name.
inline constexpr int kMostRunners = 99;

// The leg's text: the price in any notation, the result, then any of pos=P,
// dh=N, r4=D and terms=F:P, apart by blanks. A SettleError that names the
// leg by `number` and quotes its text when it does not read.
//   ReadLeg("5/1 won", 1, '.') -> {6, kWon, 1}
//   ReadLeg("9/2 placed pos=3 dh=2", 1, '.') -> {11/2, kPlaced, 3, 2}
//   ReadLeg("6/1 won r4=25", 1, '.') -> {7, kWon, 1, 1, 25}
//   ReadLeg("2.5 placed terms=1/4:2", 1, '.') -> {5/2, kPlaced, 0, 1, 0, {1/4, 2}}
//   ReadLeg("5/1 wn", 2, '.') -> SettleError "leg 2 \"5/1 wn\": \"wn\" is not a result (won, placed, lost, void, open, half-won, push or half-lost)"
//   ReadLeg("5/1 won dh=0", 1, '.') -> SettleError "leg 1 \"5/1 won dh=0\": dh=0: a dead heat is of 1 to 99 runners"
//   ReadLeg("5/1 won r4=95", 1, '.') -> SettleError "leg 1 \"5/1 won r4=95\": r4=95: Rule 4 takes 0 to 90 pence"
Leg ReadLeg(std::string_view text, int number, char separator);

// What a leg's error message starts with.
//   LegName(2, "5/1 wn") -> "leg 2 \"5/1 wn\""
std::string LegName(int number, std::string_view text);

} // namespace kestrane
