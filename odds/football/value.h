#pragma once
// What a bet on a market is worth at a price: the expectation per unit staked,
// with the returns that settlement gives a line's outcomes (won the price,
// half won (1 + price) / 2, push 1, half lost 1/2, lost 0).

#include "odds/football/markets.h"

namespace kestrane::football {

// The five outcomes of a bet that either wins or loses.
//   WinOrLose({0.4, 2.5}) -> won 0.4, lost 0.6, fair odds 2.5
LineOdds WinOrLose(const Price& price);

// The expected profit of a stake of 1 at `price` (EU odds).
//   ExpectedValue(WinOrLose({0.5, 2}), 2.2) -> 0.1
//   ExpectedValue(line with won 0.4, push 0.2, lost 0.4, 2.0) -> 0
//   ExpectedValue(line with half won 0.5, lost 0.5, 3.0) -> 0     (half won at 3 returns 2)
//   ExpectedValue(line, line.fair_odds) -> 0 for every line that can win
double ExpectedValue(const LineOdds& line, double price);

} // namespace kestrane::football
