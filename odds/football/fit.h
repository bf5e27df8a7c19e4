#pragma once
// The Poisson and Dixon-Coles models fitted to results by maximum likelihood.
//
// log lambda = intercept + home_advantage + attack[home] - defence[away],
// log mu     = intercept + attack[away] - defence[home],
// the attacks and the defences each summing to 0 (a higher defence lets in
// fewer goals). Poisson: the goals are independent Poisson; Dixon-Coles
// multiplies each score's probability by tau (odds/football/grid.h). Each
// match may be weighted by exp(-xi * days before the as-of day), as Dixon
// and Coles proposed; matches after it are left out.
//
// The maximum is found by Newton's method on the exact gradient and Hessian
// (Eigen's LDLT for the steps), started for Dixon-Coles from the Poisson fit:
// both likelihoods are smooth and concave or nearly so near the maximum,
// so Newton reaches a gradient of about 1e-10 in a handful of steps where a
// quasi-Newton search of NLopt needs tens and stops at its tolerance.

#include "odds/error.h"
#include "odds/football/grid.h"
#include "odds/football/results.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::football {

enum class ModelKind { Poisson, DixonColes };

// "poisson" or "dixon-coles".
//   ModelKindName(ModelKind::DixonColes) -> "dixon-coles"
std::string_view ModelKindName(ModelKind kind);
//   ModelKindNamed("poisson") -> Poisson   ModelKindNamed("dc") -> none
std::optional<ModelKind> ModelKindNamed(std::string_view name);

struct FitOptions {
    ModelKind model = ModelKind::DixonColes;
    double xi = 0;                    // time decay per day; 0 weighs every match alike
    std::optional<std::int32_t> as_of; // days since 1970-01-01; the last match's day when none
    int fewest_matches = 3;           // a team with fewer is refused
};

struct FittedModel {
    ModelKind model = ModelKind::DixonColes;
    int matches = 0;                 // the matches fitted (those up to the as-of day)
    std::vector<std::string> teams;
    std::vector<double> attack;      // by team, as teams
    std::vector<double> defence;
    double intercept = 0;
    double home_advantage = 0;
    double rho = 0;                  // 0 for Poisson
    double log_likelihood = 0;       // weighted, with the log-factorial terms (as R's logLik)
    int iterations = 0;
    bool converged = false;
    double gradient_norm = 0;        // the largest gradient component at the answer

    int TeamIndex(std::string_view name) const;
};

// The fit of the results.
//   FitModel(season, {Poisson}) -> the log-likelihood of R's
//       glm(goals ~ home + attack + defence, family = poisson) to 1e-6
//   FitModel(one match)          -> Input error "results hold 1 match; a fit needs at least 2"
//   FitModel(season where "Leeds" played 2, {fewest_matches 3})
//       -> Input error "team \"Leeds\" has 2 matches; a fit needs at least 3 for each team"
//   FitModel(season where a team never scored)
//       -> Input error "team \"X\" scored no goals: its attack has no finite maximum"
Result<FittedModel> FitModel(const ResultsTable& results, const FitOptions& options);

// The expected goals and rho of one match between two fitted teams.
//   PredictMatch(fit, "Arsenal", "Chelsea") -> {lambda, mu, fit.rho}, ready for MakeScoreGrid
//   PredictMatch(fit, "Arsenal", "Arsenl")  -> Input error "away team \"Arsenl\" is not in the fit"
Result<GridInput> PredictMatch(const FittedModel& fit, std::string_view home, std::string_view away);

} // namespace kestrane::football
