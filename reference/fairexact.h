#pragma once
// The margin methods' equations solved at 200 bits, for checking the odds
// library's fair odds.

#include "odds/margin/method.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrane::reference {

// The exact answer rounded once to double.
struct ExactFair {
    std::vector<double> probabilities; // may hold values of 0 or below: the method has no valid answer
    std::vector<double> fair_odds;
    double margin = 0;
    std::optional<double> parameter;
    bool solved = true; // false when the root could not be confirmed
};

// Closed forms are evaluated directly. A root is polished from `start` (the
// method's parameter as the library found it; for jsd also each probability,
// `start_probabilities`, for the inner equations) by the secant method at 200 bits
// and then confirmed: the equation must change sign across the root within
// 2^-150 of it, which proves the root's first 150 bits (the squared Jensen-Shannon
// distance loses up to about 40 of the 200 bits to cancellation).
//   ExactFairOdds(Basic, {1.90, 1.90}, {}, {}) -> probabilities {0.5, 0.5}, margin 0.052631578947368474
ExactFair ExactFairOdds(MarginMethod method, std::span<const double> prices, std::optional<double> start,
                        std::span<const double> start_probabilities);

} // namespace kestrane::reference
