#pragma once
// Expected goals from a book's prices: the lambda and mu (and rho, when a
// totals line is priced too) whose score grid gives the book's fair
// probabilities once its margin is taken out.

#include "odds/error.h"
#include "odds/football/markets.h"
#include "odds/margin/method.h"

#include <optional>

namespace kestrane::football {

// A totals line's two prices: over and under `line_quarters` (2.5 is 10).
struct TotalsPrices {
    int line_quarters = 10;
    double over = 0;  // EU odds
    double under = 0; // EU odds
};

struct FromOddsInput {
    double home = 0; // EU odds of home, draw and away
    double draw = 0;
    double away = 0;
    MarginMethod method = MarginMethod::Basic; // how the margin comes out, of both books
    std::optional<TotalsPrices> total;         // with it, rho is solved for too
    double rho = 0;                            // held fixed when there is no totals line
};

struct FromOddsResult {
    double home_goals = 0; // lambda
    double away_goals = 0; // mu
    double rho = 0;
    // The targets: the book's fair probabilities of home, draw and away, and
    // with a totals line the over's share 1 / fair over price (its fair
    // book's first probability).
    double target_home = 0, target_draw = 0, target_away = 0;
    std::optional<double> target_over;
    // The solved grid's figures for the same, and the largest distance of any
    // from its target.
    double model_home = 0, model_draw = 0, model_away = 0;
    std::optional<double> model_over;
    double largest_miss = 0;
    int iterations = 0;
};

// With 1X2 alone the two expected goals are solved exactly for the fixed
// rho (Newton's method on the exact Jacobian); with a totals line the
// three of them by least squares on the four probabilities (Levenberg-
// Marquardt), rho kept within its bounds.
//   ExpectedGoalsFromOdds({2.10, 3.40, 3.60}) -> home goals 1.3161335729088639, away goals 0.93391666299635867,
//       rho 0, largest miss below 1e-14
//   ExpectedGoalsFromOdds({2.10, 3.40, 3.60, Basic, TotalsPrices{10, 1.95, 1.95}})
//       -> home goals 1.542995828732177, away goals 1.1310644849913842, rho -0.11375489004552897
//   ExpectedGoalsFromOdds({1.0, 3.4, 3.6}) -> Input error "home price 1 must be above 1 and finite"
//   ExpectedGoalsFromOdds({1.1, 5, 100, Additive}) -> Input error
//       "home, draw and away prices: outcome 3 would get a probability of 0 or below"
Result<FromOddsResult> ExpectedGoalsFromOdds(const FromOddsInput& input);

} // namespace kestrane::football
