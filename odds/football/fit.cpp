/*
 * Turns a table of results into team strengths by climbing a weighted log-likelihood, and turns
 * those strengths back into the expected goals of one match. FitModel filters and weighs the
 * matches, refuses data it cannot fit, renumbers the teams left and calls Maximise. Maximise asks
 * Evaluate for the value and slopes at each trial point, and Evaluate adds up MatchTerms through
 * the index rows of HomeRow and AwayRow. The renumbering has to precede both Connected and the
 * solve, which index by fitted team. PredictMatch needs only the finished fit.
 */
#include "odds/football/fit.h"

#include "odds/football/message.h"
#include "odds/inputerror.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kestrane::football {
namespace {

// The cap holds for one call of Maximise; a Dixon-Coles fit makes two, so its reported count can
// reach 200.
constexpr int kMostIterations = 100;
// Absolute, not relative: it is compared with the largest component of the weighted gradient.
constexpr double kGradientTolerance = 1e-9;
constexpr double kMostXi = 0.1; // per day: a match 20 years back still weighs more than 0

// The parameters as the solver keeps them: intercept, home advantage, then
// the attacks and the defences of every team but the first (whose are 0,
// R's treatment contrasts), then rho for Dixon-Coles. The answer is moved to
// attacks and defences that sum to 0, which leaves every lambda and mu as it is.
struct Layout {
    // With 3 teams and rho the vector has 7 entries: 0 intercept, 1 home advantage, 2 and 3 the
    // attacks of teams 1 and 2, 4 and 5 their defences, 6 rho.
    int teams = 0;
    bool rho = false;

    int size() const { return 2 + 2 * (teams - 1) + (rho ? 1 : 0); }
    // The first team has no entry, so -1 tells Row::Add to leave the term out.
    int attack(int team) const { return team == 0 ? -1 : 1 + team; }
    int defence(int team) const { return team == 0 ? -1 : teams + team; }
    // A valid index only while rho is set; it is then the last entry, so the Poisson parameters
    // keep the same places in both layouts.
    int rho_at() const { return 2 * teams; }
};

// The home and away indices first refer to the results table's teams, and after FitModel renumbers
// them to the fitted teams.
struct Match {
    int home, away, x, y;
    double weight;
    // Does not depend on the parameters, so it is computed once and affects the value but no
    // derivative.
    double log_factorials; // log x! + log y!
};

// One side's linear predictor: indices and their coefficients.
struct Row {
    // Four slots suffice: the longest row is HomeRow's, with intercept, home advantage, one attack
    // and one defence.
    int index[4] = {};
    double sign[4] = {};
    int count = 0;
    void Add(int i, double s)
    {
        if (i >= 0) {
            index[count] = i;
            sign[count] = s;
            ++count;
        }
    }
};

// With 3 teams, team 0 at home to team 2 gives indices 0, 1 and 5 with signs 1, 1 and -1; team 0's
// attack is dropped, so count is 3.
Row HomeRow(const Layout& l, const Match& m)
{
    Row r;
    r.Add(0, 1);
    r.Add(1, 1);
    r.Add(l.attack(m.home), 1);
    r.Add(l.defence(m.away), -1);
    return r;
}

Row AwayRow(const Layout& l, const Match& m)
{
    Row r;
    r.Add(0, 1);
    r.Add(l.attack(m.away), 1);
    r.Add(l.defence(m.home), -1);
    return r;
}

double Predictor(const Row& r, const Eigen::VectorXd& theta)
{
    double eta = 0;
    for (int k = 0; k < r.count; ++k)
        eta += r.sign[k] * theta[r.index[k]];
    return eta;
}

// A match's log-likelihood and its derivatives in (log lambda, log mu, rho).
struct Local {
    // Kept in long double because the line search compares totals that differ very little near the
    // maximum.
    long double value = 0;
    double g[3] = {0, 0, 0};
    // Only the upper triangle is filled, so a reader must put the smaller index first.
    double h[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

// False where a tau is 0 or below: rho is outside what the match allows.
bool MatchTerms(const Match& m, double lambda, double mu, double rho, bool dixon_coles, Local& t)
{
    // The caller reuses one Local for all its matches, and the terms below are added with +=, so
    // the old figures must go first.
    t = Local{};
    t.value = m.x * std::log(static_cast<long double>(lambda)) - lambda + m.y * std::log(static_cast<long double>(mu)) -
              mu - m.log_factorials;
    // The slopes are taken in log lambda and log mu, which makes them goals minus expected goals:
    // 2 goals against a lambda of 1.5 give 0.5.
    t.g[0] = m.x - lambda;
    t.g[1] = m.y - mu;
    t.h[0][0] = -lambda;
    t.h[1][1] = -mu;
    if (!dixon_coles)
        return true;
    // The model is a distribution only while every tau of the match is at
    // least 0, whichever score it ended in: outside, a likelihood could grow
    // without bound (a negative rho makes tau(0,0) as large as it likes).
    const RhoBounds bounds = RhoBoundsFor(lambda, mu);
    // Written as a negation so that a NaN rho or bound is refused too.
    if (!(rho >= bounds.low && rho <= bounds.high))
        return false;
    // Tau is 1 for these scores, so its log and derivatives add nothing.
    if (m.x > 1 || m.y > 1)
        return true;
    // log tau and its derivatives; v is lambda mu.
    double tau = 0;
    if (m.x == 0 && m.y == 0) {
        const double v = lambda * mu;
        tau = 1 - v * rho;
        // The bounds include their ends, where tau can be 0 and its log infinite.
        if (!(tau > 0))
            return false;
        // Tau depends on the two logs only through their sum, so this one figure serves both
        // diagonal entries and the mixed one. It is short because tau + v rho is 1. With v 1.5 and
        // rho 0.1, tau is 0.85, the slope -0.15 / 0.85 = -0.176 and the curvature -0.15 / 0.7225 =
        // -0.208.
        const double a = -v * rho / (tau * tau);
        t.g[0] += -v * rho / tau;
        t.g[1] += -v * rho / tau;
        t.g[2] += -v / tau;
        t.h[0][0] += a;
        t.h[1][1] += a;
        t.h[0][1] += a;
        t.h[0][2] += -v / (tau * tau);
        t.h[1][2] += -v / (tau * tau);
        t.h[2][2] += -v * v / (tau * tau);
    } else if (m.x == 1 && m.y == 1) {
        // Lambda and mu do not enter this tau, so only the rho entries change.
        tau = 1 - rho;
        if (!(tau > 0))
            return false;
        t.g[2] += -1 / tau;
        t.h[2][2] += -1 / (tau * tau);
    } else {
        // (0, 1) moves with lambda, (1, 0) with mu.
        const int side = m.x == 0 ? 0 : 1;
        const double rate = side == 0 ? lambda : mu;
        tau = 1 + rate * rho;
        if (!(tau > 0))
            return false;
        t.g[side] += rate * rho / tau;
        t.g[2] += rate / tau;
        t.h[side][side] += rate * rho / (tau * tau);
        t.h[side][2] += rate / (tau * tau);
        t.h[2][2] += -rate * rate / (tau * tau);
    }
    t.value += std::log(static_cast<long double>(tau));
    return true;
}

// The gradient and Hessian are written only when derivatives are asked for; otherwise they keep
// what an earlier call left.
struct Evaluation {
    long double value = 0;
    Eigen::VectorXd gradient;
    Eigen::MatrixXd hessian;
};

// The weighted log-likelihood at theta, with its gradient and Hessian when
// asked; false where rho leaves some match a tau of 0 or below.
bool Evaluate(const Layout& l, const std::vector<Match>& matches, const Eigen::VectorXd& theta, bool derivatives,
              Evaluation& e)
{
    const int n = l.size();
    e.value = 0;
    if (derivatives) {
        // Also sets the size, so an Evaluation may start out empty.
        e.gradient.setZero(n);
        e.hessian.setZero(n, n);
    }
    const double rho = l.rho ? theta[l.rho_at()] : 0;
    Local t;
    for (const Match& m : matches) {
        const Row rows[2] = {HomeRow(l, m), AwayRow(l, m)};
        const double lambda = std::exp(Predictor(rows[0], theta));
        const double mu = std::exp(Predictor(rows[1], theta));
        // Stops with the sums half done, so after a false result the contents of e must not be
        // used.
        if (!MatchTerms(m, lambda, mu, rho, l.rho, t))
            return false;
        e.value += m.weight * t.value;
        if (!derivatives)
            continue;
        const double w = m.weight;
        // Chain rule: both predictors are linear in theta, so a match's derivatives are spread
        // over the parameters by the row signs alone, with no second-derivative term of the
        // predictors.
        for (int s = 0; s < 2; ++s)
            for (int a = 0; a < rows[s].count; ++a) {
                const int i = rows[s].index[a];
                const double si = rows[s].sign[a];
                e.gradient[i] += w * t.g[s] * si;
                for (int u = 0; u < 2; ++u) {
                    const double h = s <= u ? t.h[s][u] : t.h[u][s];
                    // Without a tau correction lambda and mu do not interact, and the cross block
                    // is skipped here.
                    if (h == 0)
                        continue;
                    for (int b = 0; b < rows[u].count; ++b)
                        e.hessian(i, rows[u].index[b]) += w * h * si * rows[u].sign[b];
                }
                // Written on both sides of the diagonal to keep the Hessian symmetric.
                if (l.rho && t.h[s][2] != 0) {
                    e.hessian(i, l.rho_at()) += w * t.h[s][2] * si;
                    e.hessian(l.rho_at(), i) += w * t.h[s][2] * si;
                }
            }
        if (l.rho) {
            e.gradient[l.rho_at()] += w * t.g[2];
            e.hessian(l.rho_at(), l.rho_at()) += w * t.h[2][2];
        }
    }
    // A step so long that a rate overflows ends here as a refusal, which makes the line search
    // shorten it.
    return std::isfinite(static_cast<double>(e.value));
}

struct Solved {
    Eigen::VectorXd theta;
    long double value = 0;
    double gradient_norm = 0;
    int iterations = 0;
    bool converged = false;
};

// Newton's method with a backtracking line search; where the Hessian is not
// negative definite its diagonal is shifted until it is (Levenberg's remedy).
Solved Maximise(const Layout& l, const std::vector<Match>& matches, Eigen::VectorXd theta)
{
    // The start must be a point that Evaluate accepts, as this first result is not checked.
    // FitModel passes the log of the mean goals, then the Poisson answer with rho 0, where every
    // tau is 1.
    Solved s;
    Evaluation e, trial;
    Evaluate(l, matches, theta, true, e);
    for (s.iterations = 0; s.iterations < kMostIterations; ++s.iterations) {
        s.gradient_norm = e.gradient.cwiseAbs().maxCoeff();
        if (s.gradient_norm < kGradientTolerance) {
            s.converged = true;
            break;
        }
        // At a maximum the Hessian is negative definite; factoring its negative makes the solved
        // step point uphill.
        const Eigen::MatrixXd negative = -e.hessian;
        Eigen::LDLT<Eigen::MatrixXd> ldlt(negative);
        double shift = 0;
        // Eigen's isPositive also accepts a semidefinite matrix, so the pivots are tested for 0
        // separately.
        while (ldlt.info() != Eigen::Success || !ldlt.isPositive() || (ldlt.vectorD().array() <= 0).any()) {
            // Each try adds the shift to the unshifted matrix, so shifts do not pile up. With a
            // largest diagonal entry of 50 they run 5e-7, 5e-6, 5e-5 and so on; a larger shift
            // turns the step towards the plain gradient and shortens it.
            shift = shift == 0 ? 1e-8 * std::max(1.0, negative.diagonal().cwiseAbs().maxCoeff()) : shift * 10;
            ldlt.compute(negative + shift * Eigen::MatrixXd::Identity(l.size(), l.size()));
            if (shift > 1e12)
                return s;
        }
        const Eigen::VectorXd step = ldlt.solve(e.gradient);
        double scale = 1;
        bool moved = false;
        for (int halving = 0; halving < 60; ++halving, scale /= 2) {
            const Eigen::VectorXd next = theta + scale * step;
            // The small allowance accepts a step whose gain is lost in rounding: at a value of
            // -1500 a drop of 1.5e-9 still passes. A step that takes rho out of bounds makes
            // Evaluate false and is halved like one that goes downhill.
            if (Evaluate(l, matches, next, false, trial) && trial.value >= e.value - 1e-12L * std::fabs(e.value)) {
                theta = next;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
        // The trial was evaluated without derivatives, so the accepted point needs a full
        // evaluation before the next step.
        Evaluate(l, matches, theta, true, e);
    }
    s.theta = theta;
    s.value = e.value;
    s.gradient_norm = e.gradient.cwiseAbs().maxCoeff();
    // The loop can end at the cap or for want of a better step while the gradient is already small
    // enough, so the test is made once more.
    s.converged = s.converged || s.gradient_norm < kGradientTolerance;
    return s;
}

// Teams joined by the matches between them: with two groups that never met,
// the strength of one group against the other is not in the data.
bool Connected(int teams, const std::vector<Match>& matches)
{
    // A union-find forest in which each team starts as its own root. A team without a match would
    // count as a separate group, so the teams must already be cut down to those that played.
    std::vector<int> parent(static_cast<std::size_t>(teams));
    std::iota(parent.begin(), parent.end(), 0);
    // Shortens the path as it climbs by pointing each visited team at its grandparent.
    const auto root = [&](int t) {
        while (parent[static_cast<std::size_t>(t)] != t)
            t = parent[static_cast<std::size_t>(t)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(t)])];
        return t;
    };
    for (const Match& m : matches)
        parent[static_cast<std::size_t>(root(m.home))] = root(m.away);
    for (int t = 1; t < teams; ++t)
        if (root(t) != root(0))
            return false;
    return true;
}

std::string MatchesText(int n) { return std::to_string(n) + (n == 1 ? " match" : " matches"); }

} // namespace

std::string_view ModelKindName(ModelKind kind) { return kind == ModelKind::Poisson ? "poisson" : "dixon-coles"; }

// The comparison is exact, case included.
std::optional<ModelKind> ModelKindNamed(std::string_view name)
{
    if (name == "poisson")
        return ModelKind::Poisson;
    if (name == "dixon-coles")
        return ModelKind::DixonColes;
    return std::nullopt;
}

// Gives -1 for an unknown name, which callers must test before indexing attack or defence.
int FittedModel::TeamIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i] == name)
            return static_cast<int>(i);
    return -1;
}

Result<FittedModel> FitModel(const ResultsTable& results, const FitOptions& options)
{
    // The negated test also refuses a NaN.
    if (!(options.xi >= 0 && options.xi <= kMostXi))
        return Fail(ErrorKind::Input, "xi " + FigureText(options.xi) + " must be from 0 to " + FigureText(kMostXi) +
                                          " (per day)");
    if (options.fewest_matches < 1)
        return Fail(ErrorKind::Input, "the fewest matches a team needs must be 1 or more, not " +
                                          std::to_string(options.fewest_matches));
    // With an empty table this stays at the minimum, and the count check further down reports the
    // error.
    std::int32_t as_of = std::numeric_limits<std::int32_t>::min();
    for (const MatchResult& r : results.matches)
        as_of = std::max(as_of, r.day);
    if (options.as_of)
        as_of = *options.as_of;

    // The matches up to the as-of day, each teams' counts and goals.
    const int teams = static_cast<int>(results.teams.size());
    std::vector<Match> matches;
    std::vector<int> played(static_cast<std::size_t>(teams), 0), scored(played), conceded(played);
    for (const MatchResult& r : results.matches) {
        if (r.day > as_of)
            continue;
        // The day is widened to double before the subtraction, so distant days cannot overflow an
        // int32. With xi 0.002 a match 100 days back weighs exp(-0.2), about 0.82.
        const double weight = std::exp(-options.xi * (static_cast<double>(as_of) - r.day));
        if (!(weight > 0)) // so long before the as-of day that its weight is below every double
            continue;
        // lgamma(n + 1) is log n!: for 3 goals, log 6, about 1.79.
        matches.push_back({r.home, r.away, r.home_goals, r.away_goals, weight,
                           std::lgamma(r.home_goals + 1.0) + std::lgamma(r.away_goals + 1.0)});
        // Counts each match once for either side, unweighted, so the checks below are about
        // matches and goals, not weights.
        for (const auto& [team, goals_for, goals_against] :
             {std::tuple{r.home, r.home_goals, r.away_goals}, std::tuple{r.away, r.away_goals, r.home_goals}}) {
            ++played[static_cast<std::size_t>(team)];
            scored[static_cast<std::size_t>(team)] += goals_for;
            conceded[static_cast<std::size_t>(team)] += goals_against;
        }
    }
    const int count = static_cast<int>(matches.size());
    if (count < 2)
        return Fail(ErrorKind::Input, "results hold " + MatchesText(count) +
                                          (options.as_of ? " up to the as-of day" : "") + "; a fit needs at least 2");
    // Teams that play only after the as-of day have no part in the fit.
    for (int t = 0; t < teams; ++t) {
        const std::string& name = results.teams[static_cast<std::size_t>(t)];
        if (played[static_cast<std::size_t>(t)] == 0)
            continue;
        if (played[static_cast<std::size_t>(t)] < options.fewest_matches)
            return Fail(ErrorKind::Input, "team " + Quoted(name) + " has " +
                                              MatchesText(played[static_cast<std::size_t>(t)]) + "; a fit needs at least " +
                                              std::to_string(options.fewest_matches) + " for each team");
        // Lowering such a team's attack would raise the likelihood without end, and the solver
        // would chase it.
        if (scored[static_cast<std::size_t>(t)] == 0)
            return Fail(ErrorKind::Input, "team " + Quoted(name) + " scored no goals: its attack has no finite maximum");
        if (conceded[static_cast<std::size_t>(t)] == 0)
            return Fail(ErrorKind::Input,
                        "team " + Quoted(name) + " conceded no goals: its defence has no finite maximum");
    }
    // Only the teams in the fit, numbered again.
    std::vector<int> number(static_cast<std::size_t>(teams), -1);
    FittedModel fit;
    for (int t = 0; t < teams; ++t)
        if (played[static_cast<std::size_t>(t)] > 0) {
            number[static_cast<std::size_t>(t)] = static_cast<int>(fit.teams.size());
            fit.teams.push_back(results.teams[static_cast<std::size_t>(t)]);
        }
    for (Match& m : matches) {
        m.home = number[static_cast<std::size_t>(m.home)];
        m.away = number[static_cast<std::size_t>(m.away)];
    }
    const int fitted = static_cast<int>(fit.teams.size());
    if (!Connected(fitted, matches))
        return Fail(ErrorKind::Input, "the teams fall into groups that never played one another: "
                                      "no fit can compare their strengths");

    // Poisson first, from the mean goals; Dixon-Coles from there with rho 0.
    Layout poisson{fitted, false};
    Eigen::VectorXd start = Eigen::VectorXd::Zero(poisson.size());
    double goals = 0, weights = 0;
    for (const Match& m : matches) {
        goals += m.weight * (m.x + m.y);
        weights += 2 * m.weight;
    }
    // The weighted mean goals per side: two matches of weight 1 with 3 and 2 goals give log(5 /
    // 4). It is finite because each fitted team has scored.
    start[0] = std::log(goals / weights);
    Solved solved = Maximise(poisson, matches, start);
    Layout layout = poisson;
    if (options.model == ModelKind::DixonColes) {
        layout.rho = true;
        Eigen::VectorXd theta = Eigen::VectorXd::Zero(layout.size());
        // Rho is the last entry and stays 0, so the Poisson answer fits into the head unchanged.
        theta.head(poisson.size()) = solved.theta;
        const int poisson_iterations = solved.iterations;
        solved = Maximise(layout, matches, theta);
        solved.iterations += poisson_iterations;
    }

    const Eigen::VectorXd& theta = solved.theta;
    fit.model = options.model;
    fit.matches = count;
    // The first team's 0 is its real value in the solver's terms and counts in the means below.
    fit.attack.assign(static_cast<std::size_t>(fitted), 0);
    fit.defence.assign(static_cast<std::size_t>(fitted), 0);
    for (int t = 1; t < fitted; ++t) {
        fit.attack[static_cast<std::size_t>(t)] = theta[layout.attack(t)];
        fit.defence[static_cast<std::size_t>(t)] = theta[layout.defence(t)];
    }
    const double mean_attack = std::accumulate(fit.attack.begin(), fit.attack.end(), 0.0L) / fitted;
    const double mean_defence = std::accumulate(fit.defence.begin(), fit.defence.end(), 0.0L) / fitted;
    for (int t = 0; t < fitted; ++t) {
        fit.attack[static_cast<std::size_t>(t)] -= mean_attack;
        fit.defence[static_cast<std::size_t>(t)] -= mean_defence;
    }
    // Takes up what the centring removed. With attacks 0, 0.3, 0.6, defences 0, 0.1, 0.2 and
    // intercept 0.2, the means are 0.3 and 0.1 and the intercept becomes 0.4; team 2's attack
    // against team 1's defence gives 0.2 + 0.6 - 0.1 = 0.7 before and 0.4 + 0.3 - 0 = 0.7 after.
    fit.intercept = theta[0] + mean_attack - mean_defence;
    fit.home_advantage = theta[1];
    fit.rho = layout.rho ? theta[layout.rho_at()] : 0;
    fit.log_likelihood = static_cast<double>(solved.value);
    fit.iterations = solved.iterations;
    // A solve that stops short is still returned as a fit, not as an error, so callers have to
    // look at this flag.
    fit.converged = solved.converged;
    fit.gradient_norm = solved.gradient_norm;
    return fit;
}

Result<GridInput> PredictMatch(const FittedModel& fit, std::string_view home, std::string_view away)
{
    const int h = fit.TeamIndex(home);
    if (h < 0)
        return Fail(ErrorKind::Input, "home team " + Quoted(home) + " is not in the fit");
    const int a = fit.TeamIndex(away);
    if (a < 0)
        return Fail(ErrorKind::Input, "away team " + Quoted(away) + " is not in the fit");
    if (h == a)
        return Fail(ErrorKind::Input, "team " + Quoted(home) + " cannot play itself");
    const auto at = [](const std::vector<double>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    GridInput in;
    // The same predictors as HomeRow and AwayRow, in centred strengths; home advantage enters the
    // home side alone. A log of 0.7 means about 2.01 goals.
    in.home_goals = std::exp(fit.intercept + fit.home_advantage + at(fit.attack, h) - at(fit.defence, a));
    in.away_goals = std::exp(fit.intercept + at(fit.attack, a) - at(fit.defence, h));
    in.rho = fit.rho;
    return in;
}

} // namespace kestrane::football
