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
// with their derivatives in log lambda, log mu and rho, summed over the
// Poisson square that leaves out less than the grid's tail.
struct Model {
    std::array<double, 4> value{};        // home, draw, away, over share
    std::array<std::array<double, 3>, 4> d{}; // by log lambda, log mu, rho
};

bool Evaluate(double lambda, double mu, double rho, const std::optional<int>& line, Model& out)
{
    const RhoBounds bounds = RhoBoundsFor(lambda, mu);
    if (!(rho >= bounds.low && rho <= bounds.high))
        return false;
    // The same square MakeScoreGrid takes.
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
    long double sum[4][4] = {}; // [home, draw, away, total t's share]: value, d log lambda, d log mu, d rho
    // Over: each total's part in the won-side A (won + half won / 2) and the lost-side B.
    long double won_side[4] = {}, lost_side[4] = {};
    const long double l = lambda, m = mu, r = rho;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            long double tau = 1, tl = 0, tm = 0, tr = 0;
            if (i == 0 && j == 0) { tau = 1 - l * m * r; tl = -l * m * r; tm = tl; tr = -l * m; }
            else if (i == 0 && j == 1) { tau = 1 + l * r; tl = l * r; tr = l; }
            else if (i == 1 && j == 0) { tau = 1 + m * r; tm = m * r; tr = m; }
            else if (i == 1 && j == 1) { tau = 1 - r; tr = -1; }
            const long double base = a[static_cast<std::size_t>(i)] * b[static_cast<std::size_t>(j)];
            const long double cell[4] = {tau * base, (tau * (i - l) + tl) * base, (tau * (j - m) + tm) * base, tr * base};
            const int outcome = i > j ? 0 : i == j ? 1 : 2;
            for (int k = 0; k < 4; ++k)
                sum[outcome][k] += cell[k];
            if (line) {
                const LineOutcome o = OverResult(i + j, *line);
                const long double won = o == LineOutcome::Won ? 1 : o == LineOutcome::HalfWon ? 0.5L : 0;
                const long double lost = o == LineOutcome::Lost ? 1 : o == LineOutcome::HalfLost ? 0.5L : 0;
                for (int k = 0; k < 4; ++k) {
                    won_side[k] += won * cell[k];
                    lost_side[k] += lost * cell[k];
                }
            }
        }
    const long double total = sum[0][0] + sum[1][0] + sum[2][0];
    for (int o = 0; o < 3; ++o) {
        out.value[static_cast<std::size_t>(o)] = static_cast<double>(sum[o][0] / total);
        for (int k = 0; k < 3; ++k)
            out.d[static_cast<std::size_t>(o)][static_cast<std::size_t>(k)] = static_cast<double>(sum[o][k + 1]);
    }
    if (line) {
        const long double w = won_side[0], s = won_side[0] + lost_side[0];
        if (!(s > 0))
            return false;
        out.value[3] = static_cast<double>(w / s);
        for (int k = 0; k < 3; ++k) {
            const long double ds = won_side[k + 1] + lost_side[k + 1];
            out.d[3][static_cast<std::size_t>(k)] = static_cast<double>((won_side[k + 1] * s - w * ds) / (s * s));
        }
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
            Eigen::Vector3d step = -damped.ldlt().solve(Eigen::Vector3d(gradient[0], gradient[1], unknowns == 3 ? gradient[2] : 0));
            if (unknowns == 2)
                step[2] = 0;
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
