#pragma once
// The score grid of the Dixon-Coles model: the probability of every score.
//
// For expected goals lambda (home) and mu (away) and the dependence rho,
//   P(i, j) = tau(i, j) Pois(i; lambda) Pois(j; mu),
// tau(0,0) = 1 - lambda mu rho, tau(0,1) = 1 + lambda rho,
// tau(1,0) = 1 + mu rho, tau(1,1) = 1 - rho, and 1 elsewhere; rho = 0 is the
// plain Poisson model. The grid runs from 0 to N goals a side, N the least
// for which the Poisson mass outside the square is below 1e-15, and is
// renormalised to sum to 1.

#include "odds/error.h"

#include <vector>

namespace kestrane::football {

struct GridInput {
    double home_goals = 0; // lambda, above 0 and at most kMostExpectedGoals
    double away_goals = 0; // mu, the same
    double rho = 0;        // within RhoBoundsFor(lambda, mu)
};

// The most expected goals a side may have: the grid of 20 has 61 rows.
inline constexpr double kMostExpectedGoals = 20;
// The Poisson mass that the grid may leave out.
inline constexpr double kGridTail = 1e-15;

struct RhoBounds {
    double low = 0;  // max(-1/lambda, -1/mu)
    double high = 0; // min(1/(lambda mu), 1)
};

// The values of rho for which every tau is at least 0.
//   RhoBoundsFor(1.5, 1.2) -> low -0.6666666666666666, high 0.5555555555555556
//   RhoBoundsFor(0.5, 0.5) -> low -2, high 1
RhoBounds RhoBoundsFor(double home_goals, double away_goals);

struct ScoreGrid {
    double home_goals = 0;
    double away_goals = 0;
    double rho = 0;
    int size = 0;                   // N + 1: scores 0..N for each side
    double left_out = 0;            // the Poisson mass outside the square, before renormalising
    std::vector<double> cells;      // size * size, row i (home goals) then column j (away goals)

    double at(int home, int away) const { return cells[static_cast<std::size_t>(home * size + away)]; }
};

// The grid for the two expected goals and rho.
//   MakeScoreGrid({1.5, 1.2, 0})   -> size 20, at(0,0) 0.067205512739749784 (e^-2.7), cells sum to 1
//   MakeScoreGrid({1.0, 1.0, 0.1}) -> at(0,0) = 0.9 e^-2 / S, at(1,1) = 0.9 e^-2 / S, S the sum before renormalising
//   MakeScoreGrid({1.5, 1.2, 0.7}) -> Input error
//       "rho 0.7 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and 1.2"
//   MakeScoreGrid({0, 1.2, 0})     -> Input error "home expected goals 0 must be above 0 and at most 20"
Result<ScoreGrid> MakeScoreGrid(const GridInput& input);

} // namespace kestrane::football
