#pragma once
// Stakes for a budget: a total split over the outcomes of one event so that
// every outcome returns the same, in stakes that are whole multiples of a
// rounding unit, computed exactly.

#include <cstdint>
#include <span>
#include <vector>

#include "odds/error.h"

namespace kestrane {

// The limits within which every figure stays exact in 128-bit arithmetic.
inline constexpr std::size_t kFewestOutcomes = 2;
inline constexpr std::size_t kMostOutcomes = 30;
inline constexpr double kHighestBudgetOdds = 1e8;
inline constexpr std::int64_t kMostBudgetCents = 1'000'000'000'000; // 10,000,000,000.00

// Inputs outside the limits above are refused with an ErrorException of kind
// Budget whose message says which.

struct BudgetSplit {
    std::vector<std::int64_t> stakes; // cents, whole multiples of the rounding unit
    std::vector<double> returns;      // stake times price, each the double nearest the exact figure
    std::int64_t staked = 0;          // cents, never above the total
    double min_profit = 0;            // smallest return minus the staked total, nearest double
    double max_profit = 0;            // largest return minus the staked total, nearest double
};

// Splits `total_cents` over the outcomes priced `odds` (EU odds above 1, at
// most kHighestBudgetOdds; 2 to 30 of them) in stakes that are whole
// multiples of `unit_cents`. Of all such stakes adding up to no more than the
// total, it takes those with the largest smallest return, and of those the
// ones that stake least, which also gives the largest smallest profit; money
// that no stake can use stays unstaked. The total must cover one unit on
// every outcome. Everything is whole-number arithmetic on the exact values of
// the prices; only the returns and profits are rounded, once, to doubles.
//   SplitBudget(10000, 1, {2.10, 2.10}) -> stakes {5000, 5000}, returns {105, 105}, staked 10000,
//       min_profit = max_profit = 5.0000000000000044 (2.10 as a double lies a little above 2.1)
//   SplitBudget(10000, 1, {2.5, 3.4, 3.0}) -> stakes {3893, 2863, 3244},
//       returns {97.325000000000003, 97.341999999999999, 97.319999999999993}, staked 10000
//   SplitBudget(10000, 500, {1.5, 3.0}) -> stakes {6500, 3500}, returns {97.5, 105}, min_profit -2.5, max_profit 5
//   SplitBudget(10000, 3000, {1.5, 3.0, 3.0}) -> stakes {3000, 3000, 3000}, returns {45, 90, 90},
//       staked 9000 (a fourth unit would raise no return that is smallest)
//   SplitBudget(100, 500, {2, 2}) -> Budget "the total does not cover one rounding unit on each outcome"
Result<BudgetSplit> SplitBudget(std::int64_t total_cents, std::int64_t unit_cents, std::span<const double> odds);

} // namespace kestrane
