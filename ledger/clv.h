#pragma once
// Closing line value of one bet: the price taken against the closing price,
// raw and with the closing book's margin taken out.
//
// A line of legs (a single, or one line of a multiple) is priced at the
// product of its legs' prices; against the closing book it scores
//   raw:  price / product of the legs' closing prices - 1
//   fair: price x product of the legs' fair probabilities of their outcomes - 1
// where a leg's fair probability is its closing book's by the margin method.
// A bet of several lines (a trixie, singles on three legs) scores the mean of
// its lines, its stake being split evenly over them; an each-way bet scores
// its win lines. A lay bet is a back bet on the selection not winning, at
// odds / (odds - 1), with 1 - p the fair probability.

#include "ledger/bet.h"
#include "odds/margin/method.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrane::ledger {

struct BetClv {
    double price = 0;            // the price taken: the mean of the lines' products of leg prices; a lay's odds
    std::optional<double> raw;   // when every leg has a closing book
    std::optional<double> fair;  // when every leg's book also gives fair probabilities by the method
};

// The bet's closing line value by `method`.
//   single at 2.37, closing 2.25 3.40 3.32, outcome 1, basic -> price 2.37, raw 0.0533, fair 0.0130
//   double at 2.0 and 3.0, closing books 1.9 1.9 and 2.8 1.4, basic -> raw 6/5.32 - 1, fair 6 x 0.5 x 1/3 - 1 = 0
//   single at 2.37 without a closing book -> price 2.37, no raw, no fair
BetClv ClosingLineValue(const Bet& bet, MarginMethod method);

// ClosingLineValue of each bet, in their order, a long list worked out in
// chunks on the processor's cores (a root method such as Shin's costs a
// microsecond a bet). Each figure is the one ClosingLineValue gives, to the bit.
//   {single at 2.37 closing 2.25 3.40 3.32, single without a book}, basic
//       -> {{2.37, 0.0533, 0.0130}, {price, no raw, no fair}}
std::vector<BetClv> ClosingLineValues(std::span<const Bet* const> bets, MarginMethod method);

} // namespace kestrane::ledger
