#pragma once
// What each margin method works on and gives back, before the results are
// checked and rounded to double (fairodds.cpp). Internal to odds/margin.

#include "odds/margin/fairodds.h"
#include "odds/margin/wide.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrane::margin {

// A book's prices as inverse prices: carried wide for the closed forms, and
// rounded to a 64-bit significand for the roots.
struct Book {
    std::vector<Wide> exact_inverse;  // 1 / price, in the order given
    Wide exact_sum;                   // their sum
    Wide exact_margin;                // sum - 1
    std::vector<long double> inverse; // the same, rounded to long double
    long double sum = 0;
    long double margin = 0;
};

// Reads prices that are each above 1 and finite.
//   MakeBook({1.90, 1.90}) -> inverse {0.526.., 0.526..}, sum 1.0526.., margin 0.0526..
Book MakeBook(std::span<const double> prices);

// The fair probabilities a method gives, and its own parameter where it has one.
// The probabilities may fall to 0 or below where the method has no valid
// answer for the book; the caller checks them. `solvable` is false where the
// method's equation has no root at all.
struct Shape {
    std::vector<Wide> probabilities;
    std::optional<Wide> parameter;
    bool solvable = true;
};

// FairOdds carried wide throughout, for every method: the answer for the
// books that the long double path leaves in doubt (fairodds.cpp).
FairBook WideFairOdds(MarginMethod method, std::span<const double> prices);

// Why the method gives no valid probabilities: the outcome at `index` (from
// 0) would get a probability of 0 or below, or one too small for fair odds.
//   RefusedOutcome(4, false) -> "outcome 5 would get a probability of 0 or below"
std::string RefusedOutcome(std::size_t index, bool above_zero);

// Closed forms (closedform.cpp).
Shape BasicShape(const Book& book);
Shape AdditiveShape(const Book& book);
Shape WpoShape(const Book& book);
Shape BalancedBookShape(const Book& book);
Shape GotoShape(const Book& book);

// Roots (power.cpp, oddsratio.cpp, shin.cpp, jsd.cpp).
Shape PowerShape(const Book& book);
Shape OddsRatioShape(const Book& book);
Shape ShinShape(const Book& book);
Shape JsdShape(const Book& book);

} // namespace kestrane::margin
