#pragma once
// The one rule for Asian handicap and goal-total lines, in whole numbers.
//
// A line is kept in quarter goals (-0.75 is -3, 2.5 is 10). A whole or half
// line is one bet; a quarter line (ending .25 or .75) is two bets of half the
// stake each, on the neighbouring half and whole lines (-0.75 is -0.5 and -1,
// 2.25 is 2 and 2.5). Each part is settled on the margin plus its line: above
// 0 it wins, at 0 it is void (a push), below 0 it loses. Pricing (odds/football/
// markets.h) and settlement both ask this function, so they cannot disagree.
//
// The margin is the selection's goals less the opponent's for a handicap, the
// match's total for over (line negated) and minus the total for under.

#include "odds/error.h"

#include <string_view>

namespace kestrane::football {

enum class LineOutcome { Won, HalfWon, Push, HalfLost, Lost };

// What a bet on `line_quarters` gets when the selection's margin is `margin`.
//   LineResult(0, -1)  -> HalfLost   (-0.25 on a draw: half on 0 pushes, half on -0.5 loses)
//   LineResult(1, -3)  -> HalfWon    (-0.75 won by one: half on -0.5 wins, half on -1 pushes)
//   LineResult(2, -6)  -> Won        (-1.5 won by two)
//   LineResult(-1, 4)  -> Push       (+1 lost by one)
//   LineResult(0, 1)   -> HalfWon    (+0.25 on a draw)
LineOutcome LineResult(int margin, int line_quarters);

// A handicap bet on the selection: its goals, the opponent's, its line.
//   HandicapResult(2, 1, -3) -> HalfWon   HandicapResult(1, 1, -1) -> HalfLost
LineOutcome HandicapResult(int goals_for, int goals_against, int line_quarters);

// Over or under the total `line_quarters` when the match had `total_goals`.
//   OverResult(2, 9)  -> HalfLost (over 2.25 with two goals: 2 pushes, 2.5 loses)
//   OverResult(3, 10) -> Won      UnderResult(2, 9) -> HalfWon   UnderResult(4, 16) -> Push
LineOutcome OverResult(int total_goals, int line_quarters);
LineOutcome UnderResult(int total_goals, int line_quarters);

// The line as typed, in quarter goals: a decimal with an optional sign, a
// multiple of 0.25 (written "-0.75", "2.5", "+1", ".25" or "-0,25"; a comma
// reads as the decimal point). `what` names the field in the message.
//   ReadLineQuarters("-0.75", "line") -> -3     ReadLineQuarters("2.25", "line") -> 9
//   ReadLineQuarters("0.3", "line")   -> Input error "line \"0.3\" is not a multiple of 0.25"
//   ReadLineQuarters("x", "ah")       -> Input error "ah \"x\" is not a number"
Result<int> ReadLineQuarters(std::string_view text, std::string_view what);

} // namespace kestrane::football
