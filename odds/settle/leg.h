#pragma once
// One leg of a slip as typed: its price, its result and what the result
// needs besides (position, dead heat, Rule 4, its own each-way terms).

#include "odds/error.h"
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

// The markets of a line bet, settled by the quarter-line rule
// (odds/football/quarterline.h).
enum class LineMarket {
    kHandicap, // an Asian handicap on the selection
    kOver,     // over the match's goal total
    kUnder,    // under it
};

// The most goals a side's score may give.
inline constexpr int kMostGoals = 99;

// What a line bet gets from the final score: the selection's goals, then the
// opponent's (for totals, the two add up). The line is in quarter goals.
//   LineLegResult(kHandicap, -3, 2, 1) -> kHalfWon   (-0.75 won by one)
//   LineLegResult(kHandicap, -1, 1, 1) -> kHalfLost  (-0.25 on a draw)
//   LineLegResult(kOver, 9, 1, 1) -> kHalfLost       LineLegResult(kUnder, 9, 1, 1) -> kHalfWon
//   LineLegResult(kOver, 10, 3, 3) -> kWon           LineLegResult(kUnder, 8, 1, 1) -> kPush
LegResult LineLegResult(LineMarket market, int line_quarters, int goals_for, int goals_against);

// The leg's text: the price in any notation, the result, then any of pos=P,
// dh=N, r4=D and terms=F:P, apart by blanks. A line bet names its line, ah=L
// (the selection's handicap), over=L or under=L, a multiple of 0.25, and
// either its result (after the price or after the line) or the final score
// as score=H-A (the selection's goals first), from which the quarter-line
// rule settles it. A Settle error that names the leg by `number` and quotes
// its text when it does not read.
//   ReadLeg("5/1 won", 1, '.') -> {6, kWon, 1}
//   ReadLeg("9/2 placed pos=3 dh=2", 1, '.') -> {11/2, kPlaced, 3, 2}
//   ReadLeg("6/1 won r4=25", 1, '.') -> {7, kWon, 1, 1, 25}
//   ReadLeg("2.5 placed terms=1/4:2", 1, '.') -> {5/2, kPlaced, 0, 1, 0, {1/4, 2}}
//   ReadLeg("1.94 ah=-0.75 score=2-1", 1, '.') -> {97/50, kHalfWon}
//   ReadLeg("2.07 over=2.5 score=3-3", 1, '.') -> {207/100, kWon}
//   ReadLeg("1.83 under=2.25 half-lost", 1, '.') -> {183/100, kHalfLost}
//   ReadLeg("1.9 half-won", 1, '.') -> {19/10, kHalfWon}
//   ReadLeg("1.9 ah=0.3 score=1-0", 1, '.') -> Settle "leg 1 \"1.9 ah=0.3 score=1-0\": ah \"0.3\" is not a multiple of 0.25"
//   ReadLeg("5/1 wn", 2, '.') -> Settle "leg 2 \"5/1 wn\": \"wn\" is not a result (won, placed, lost, void, open, half-won, push or half-lost)"
//   ReadLeg("5/1 won dh=0", 1, '.') -> Settle "leg 1 \"5/1 won dh=0\": dh=0: a dead heat is of 1 to 99 runners"
//   ReadLeg("5/1 won r4=95", 1, '.') -> Settle "leg 1 \"5/1 won r4=95\": r4=95: Rule 4 takes 0 to 90 pence"
Result<Leg> ReadLeg(std::string_view text, int number, char separator);

// The result of that name, as the leg grammar writes it; nothing for another word.
//   LegResultNamed("won") -> kWon   LegResultNamed("half-won") -> kHalfWon   LegResultNamed("wn") -> nothing
std::optional<LegResult> LegResultNamed(std::string_view name);

// Checks the position and dead heat against the result, and gives a winner
// position 1: a winner is first; a placed leg is not, and its dead heat needs
// the position it is for; the other results have neither. A Settle error says
// which (without naming the leg) otherwise.
//   {kWon} -> position 1   {kWon, position 2}, given -> Settle "a winner's position is 1, not 2"
//   {kPlaced, dead heat 2}, no position -> Settle "a placed dead heat needs the position it is for (pos=P)"
//   {kLost, position 3}, given -> Settle "a leg that did not finish placed has no position or dead heat"
Status CheckFinish(Leg& leg, bool position_given);

// What a leg's error message starts with.
//   LegName(2, "5/1 wn") -> "leg 2 \"5/1 wn\""
std::string LegName(int number, std::string_view text);

} // namespace kestrane
