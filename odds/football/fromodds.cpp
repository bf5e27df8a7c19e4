#include "odds/football/fromodds.h"

#include "odds/football/message.h"
#include "odds/margin/fairodds.h"

#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kestrane::football {
namespace {

constexpr int kMostIterations = 60;
constexpr double kSolved = 1e-14; // the largest miss at which the solve stops
constexpr double kFewestGoals = 1e-3; // the solve keeps both sides' expected goals from 0.001 to 20

// The model's 1X2 probabilities and over share (1 / the over's fair price)
// with their derivatives in log lambda, log mu and rho, over the Poisson
// square MakeScoreGrid takes. Away from the four low scores a cell is
// a_i b_j, so each outcome is a sum of n products with the other side's
// running sums, and the four Dixon-Coles cells are added as corrections:
// n steps where the grid takes n * n. The solved answer is checked against
// the grid's own markets (tests/football/fromodds_test.cpp).
struct Model {
    std::array<double, 4> value{};            // home, draw, away, over share
    std::array<std::array<double, 3>, 4> d{}; // by log lambda, log mu, rho
};

// A figure with its three derivatives.
struct Sum {
    long double v = 0, l = 0, m = 0, r = 0;
    void Add(long double value, long double dl, long double dm, long double dr)
    {
        v += value;
        l += dl;
        m += dm;
        r += dr;
    }
};

bool Evaluate(double lambda, double mu, double rho, const std::optional<int>& line, Model& out)
{
    const RhoBounds bounds = RhoBoundsFor(lambda, mu);
    if (!(rho >= bounds.low && rho <= bounds.high))
        return false;
    thread_local std::vector<long double> a, b;
    a.clear();
    b.clear();
    long double pa = std::exp(-static_cast<long double>(lambda)), pb = std::exp(-static_cast<long double>(mu));
    long double ma = 0, mb = 0;
    for (int k = 0;; ++k) {
        a.push_back(pa);
        b.push_back(pb);
        ma += pa;
        mb += pb;
        if (k >= 1 && 1 - ma * mb < kGridTail)
            break;
        pa = pa * lambda / (k + 1);
        pb = pb * mu / (k + 1);
    }
    const int n = static_cast<int>(a.size());
    const long double l = lambda, m = mu, r = rho;
    const auto at = [](const std::vector<long double>& v, int k) { return v[static_cast<std::size_t>(k)]; };

    // Home (i > j), draw and away (i < j) over the plain Poisson square.
    Sum outcome[3];
    long double fa = 0, dfa = 0, fb = 0, dfb = 0; // running sums of a, a (i - lambda), b, b (j - mu) below k
    for (int k = 0; k < n; ++k) {
        const long double ak = at(a, k), bk = at(b, k);
        const long double dak = ak * (k - l), dbk = bk * (k - m);
        outcome[0].Add(ak * fb, dak * fb, ak * dfb, 0);
        outcome[1].Add(ak * bk, dak * bk, ak * dbk, 0);
        outcome[2].Add(bk * fa, bk * dfa, dbk * fa, 0);
        fa += ak;
        dfa += dak;
        fb += bk;
        dfb += dbk;
    }
    // The four low scores: (tau - 1) a_i b_j with its derivatives; tau's by log lambda, log mu, rho.
    struct LowScore {
        int i, j;
        long double tau, tl, tm, tr;
    };
    const LowScore low[4] = {{0, 0, 1 - l * m * r, -l * m * r, -l * m * r, -l * m},
                             {0, 1, 1 + l * r, l * r, 0, l},
                             {1, 0, 1 + m * r, 0, m * r, m},
                             {1, 1, 1 - r, 0, 0, -1}};
    Sum corrections[4]; // the low scores' corrections, for the totals below
    for (int c = 0; c < 4; ++c) {
        const LowScore& s = low[c];
        const long double base = at(a, s.i) * at(b, s.j);
        corrections[c].Add((s.tau - 1) * base, (s.tl + (s.tau - 1) * (s.i - l)) * base,
                           (s.tm + (s.tau - 1) * (s.j - m)) * base, s.tr * base);
        const int o = s.i > s.j ? 0 : s.i == s.j ? 1 : 2;
        outcome[o].Add(corrections[c].v, corrections[c].l, corrections[c].m, corrections[c].r);
    }
    const long double total = outcome[0].v + outcome[1].v + outcome[2].v;
    for (int o = 0; o < 3; ++o) {
        out.value[static_cast<std::size_t>(o)] = static_cast<double>(outcome[o].v / total);
        out.d[static_cast<std::size_t>(o)] = {static_cast<double>(outcome[o].l), static_cast<double>(outcome[o].m),
                                             static_cast<double>(outcome[o].r)};
    }
    if (!line)
        return true;

    // The totals up to a goal past the line, each a sum along its diagonal;
    // every total above them wins the over outright.
    const int top = *line / 4 + 2;
    long double won_side[4] = {0, 0, 0, 0}, lost_side[4] = {0, 0, 0, 0}, below[4] = {0, 0, 0, 0};
    for (int t = 0; t <= top; ++t) {
        Sum diagonal;
        for (int i = std::max(0, t - n + 1); i <= std::min(t, n - 1); ++i) {
            const long double ai = at(a, i), bj = at(b, t - i);
            diagonal.Add(ai * bj, ai * (i - l) * bj, ai * bj * (t - i - m), 0);
        }
        for (int c = 0; c < 4; ++c)
            if (low[c].i + low[c].j == t)
                diagonal.Add(corrections[c].v, corrections[c].l, corrections[c].m, corrections[c].r);
        const long double figures[4] = {diagonal.v, diagonal.l, diagonal.m, diagonal.r};
        const LineOutcome o = OverResult(t, *line);
        const long double won = o == LineOutcome::Won ? 1 : o == LineOutcome::HalfWon ? 0.5L : 0;
        const long double lost = o == LineOutcome::Lost ? 1 : o == LineOutcome::HalfLost ? 0.5L : 0;
        for (int k = 0; k < 4; ++k) {
            won_side[k] += won * figures[k];
            lost_side[k] += lost * figures[k];
            below[k] += figures[k];
        }
    }
    const long double whole[4] = {total, outcome[0].l + outcome[1].l + outcome[2].l,
                                  outcome[0].m + outcome[1].m + outcome[2].m,
                                  outcome[0].r + outcome[1].r + outcome[2].r};
    for (int k = 0; k < 4; ++k)
        won_side[k] += whole[k] - below[k];
    const long double w = won_side[0], s = won_side[0] + lost_side[0];
    if (!(s > 0))
        return false;
    out.value[3] = static_cast<double>(w / s);
    for (int k = 0; k < 3; ++k) {
        const long double ds = won_side[k + 1] + lost_side[k + 1];
        out.d[3][static_cast<std::size_t>(k)] = static_cast<double>((won_side[k + 1] * s - w * ds) / (s * s));
    }
    return true;
}

Status CheckPrice(double price, std::string_view name)
{
    if (!(price > 1 && std::isfinite(price)))
        return Fail(ErrorKind::Input, std::string(name) + " price " + FigureText(price) + " must be above 1 and finite");
    return Ok();
}

} // namespace

Result<FromOddsResult> ExpectedGoalsFromOdds(const FromOddsInput& input)
{
    for (const auto& [price, name] : {std::pair{input.home, "home"}, std::pair{input.draw, "draw"},
                                      std::pair{input.away, "away"}})
        if (Status s = CheckPrice(price, name); !s.ok())
            return Fail(s.error());
    const std::vector<double> book{input.home, input.draw, input.away};
    const FairBook fair = FairOdds(input.method, book);
    if (fair.error)
        return Fail(ErrorKind::Input, "home, draw and away prices: " + *fair.error);

    FromOddsResult result;
    result.target_home = fair.probabilities[0];
    result.target_draw = fair.probabilities[1];
    result.target_away = fair.probabilities[2];
    std::optional<int> line;
    if (input.total) {
        if (Status s = CheckPrice(input.total->over, "over"); !s.ok())
            return Fail(s.error());
        if (Status s = CheckPrice(input.total->under, "under"); !s.ok())
            return Fail(s.error());
        if (input.total->line_quarters < 1 || input.total->line_quarters > kLastTotalQuarters)
            return Fail(ErrorKind::Input, "totals line " + FigureText(input.total->line_quarters / 4.0) +
                                              " must be from 0.25 to " + FigureText(kLastTotalQuarters / 4.0));
        const std::vector<double> totals{input.total->over, input.total->under};
        const FairBook fair_totals = FairOdds(input.method, totals);
        if (fair_totals.error)
            return Fail(ErrorKind::Input, "over and under prices: " + *fair_totals.error);
        result.target_over = fair_totals.probabilities[0];
        line = input.total->line_quarters;
    } else if (!(input.rho >= -1 && input.rho <= 1)) {
        return Fail(ErrorKind::Input, "rho " + FigureText(input.rho) + " must be from -1 to 1");
    }

    // Unknowns: log lambda, log mu, and rho with a totals line.
    const int unknowns = line ? 3 : 2;
    // Started from equal sides that a fixed rho leaves within its bounds.
    const double rho = line ? 0.0 : input.rho;
    const double start = std::min(1.25, rho > 0 ? std::sqrt(0.9 / rho) : rho < 0 ? 0.9 / -rho : 1.25);
    Eigen::Vector3d x(std::log(start), std::log(start), rho);
    const std::array<double, 4> target{result.target_home, result.target_draw, result.target_away,
                                       result.target_over.value_or(0)};
    const int equations = line ? 4 : 3;
    const auto miss = [&](const Model& m) {
        double most = 0;
        for (int k = 0; k < equations; ++k)
            most = std::max(most, std::fabs(m.value[static_cast<std::size_t>(k)] - target[static_cast<std::size_t>(k)]));
        return most;
    };
    const auto squares = [&](const Model& m) {
        double s = 0;
        for (int k = 0; k < equations; ++k) {
            const double e = m.value[static_cast<std::size_t>(k)] - target[static_cast<std::size_t>(k)];
            s += e * e;
        }
        return s;
    };
    const auto admissible = [&](const Eigen::Vector3d& v) {
        return v[0] >= std::log(kFewestGoals) && v[0] <= std::log(kMostExpectedGoals) &&
               v[1] >= std::log(kFewestGoals) && v[1] <= std::log(kMostExpectedGoals);
    };
    Model model, trial;
    Evaluate(std::exp(x[0]), std::exp(x[1]), x[2], line, model);
    // Levenberg-Marquardt on the squared misses; with 1X2 alone it is Newton's
    // method on two equations, the damping only where a step would not lower them.
    double damping = 1e-9;
    int iteration = 0;
    for (; iteration < kMostIterations && miss(model) > kSolved; ++iteration) {
        Eigen::Matrix<double, 4, 3> jacobian = Eigen::Matrix<double, 4, 3>::Zero();
        Eigen::Vector4d residual = Eigen::Vector4d::Zero();
        for (int k = 0; k < equations; ++k) {
            residual[k] = model.value[static_cast<std::size_t>(k)] - target[static_cast<std::size_t>(k)];
            for (int u = 0; u < unknowns; ++u)
                jacobian(k, u) = model.d[static_cast<std::size_t>(k)][static_cast<std::size_t>(u)];
        }
        const Eigen::Matrix3d normal = jacobian.transpose() * jacobian;
        const Eigen::Vector3d gradient = jacobian.transpose() * residual;
        bool moved = false;
        for (int tries = 0; tries < 40 && !moved; ++tries) {
            Eigen::Matrix3d damped = normal;
            for (int u = 0; u < 3; ++u)
                damped(u, u) = u < unknowns ? damped(u, u) * (1 + damping) + 1e-300 : 1;
            // With rho held, its Jacobian column is 0, so its row is the identity's
            // and its gradient 0: the step leaves it where it is.
            const Eigen::Vector3d step = -damped.ldlt().solve(gradient);
            const Eigen::Vector3d next = x + step;
            if (admissible(next) && Evaluate(std::exp(next[0]), std::exp(next[1]), next[2], line, trial) &&
                squares(trial) < squares(model)) {
                x = next;
                model = trial;
                damping = std::max(damping / 10, 1e-12);
                moved = true;
            } else {
                damping *= 10;
            }
        }
        if (!moved)
            break;
    }
    result.home_goals = std::exp(x[0]);
    result.away_goals = std::exp(x[1]);
    result.rho = x[2];
    result.model_home = model.value[0];
    result.model_draw = model.value[1];
    result.model_away = model.value[2];
    if (line)
        result.model_over = model.value[3];
    result.largest_miss = miss(model);
    result.iterations = iteration;
    return result;
}

} // namespace kestrane::football
