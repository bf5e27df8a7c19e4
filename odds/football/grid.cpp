#include "odds/football/grid.h"

#include "odds/football/message.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrane::football {
namespace {

Status CheckExpectedGoals(double goals, std::string_view side)
{
    if (!(goals > 0 && goals <= kMostExpectedGoals))
        return Fail(ErrorKind::Input, std::string(side) + " expected goals " + FigureText(goals) +
                                          " must be above 0 and at most " + FigureText(kMostExpectedGoals));
    return Ok();
}

} // namespace

RhoBounds RhoBoundsFor(double home_goals, double away_goals)
{
    return {std::max(-1 / home_goals, -1 / away_goals), std::min(1 / (home_goals * away_goals), 1.0)};
}

Result<ScoreGrid> MakeScoreGrid(const GridInput& input)
{
    if (Status home = CheckExpectedGoals(input.home_goals, "home"); !home.ok())
        return Fail(home.error());
    if (Status away = CheckExpectedGoals(input.away_goals, "away"); !away.ok())
        return Fail(away.error());
    const RhoBounds bounds = RhoBoundsFor(input.home_goals, input.away_goals);
    if (!(input.rho >= bounds.low && input.rho <= bounds.high))
        return Fail(ErrorKind::Input, "rho " + FigureText(input.rho) + " is outside " + FigureText(bounds.low) + " to " +
                                          FigureText(bounds.high) + " for expected goals " +
                                          FigureText(input.home_goals) + " and " + FigureText(input.away_goals));

    // Pois(k; lambda) and Pois(k; mu) for k = 0..N, N growing until the
    // square holds all but the tail, in extended precision: the tail of 1e-15
    // is the difference of two figures near 1, which a double carries only to
    // about a tenth of it.
    // Kept from call to call, as the cells below are: a batch makes a grid a line.
    thread_local std::vector<long double> home_pmf, away_pmf;
    home_pmf.clear();
    away_pmf.clear();
    long double home_p = std::exp(-static_cast<long double>(input.home_goals));
    long double away_p = std::exp(-static_cast<long double>(input.away_goals));
    long double home_mass = 0, away_mass = 0;
    for (std::size_t k = 0;; ++k) {
        home_pmf.push_back(home_p);
        away_pmf.push_back(away_p);
        home_mass += home_p;
        away_mass += away_p;
        if (k >= 1 && 1 - home_mass * away_mass < kGridTail)
            break;
        home_p = home_p * input.home_goals / static_cast<long double>(k + 1);
        away_p = away_p * input.away_goals / static_cast<long double>(k + 1);
    }
    const std::size_t size = home_pmf.size();

    ScoreGrid grid;
    grid.home_goals = input.home_goals;
    grid.away_goals = input.away_goals;
    grid.rho = input.rho;
    grid.size = static_cast<int>(size);
    grid.left_out = static_cast<double>(1 - home_mass * away_mass);

    const long double lambda = input.home_goals, mu = input.away_goals, rho = input.rho;
    // At a bound of rho a factor is 0 but may come out a rounding below it.
    const auto at_least_0 = [](long double x) { return x > 0 ? x : 0; };
    const long double tau[2][2] = {{at_least_0(1 - lambda * mu * rho), at_least_0(1 + lambda * rho)},
                                   {at_least_0(1 + mu * rho), at_least_0(1 - rho)}};
    // The square's sum is the product of the two sides' masses with the four
    // low scores' corrections: known before the cells, so each is made once.
    long double sum = home_mass * away_mass;
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            sum += (tau[i][j] - 1) * home_pmf[i] * away_pmf[j];
    const long double scale = 1 / sum;
    grid.cells.resize(size * size);
    for (std::size_t i = 0; i < size; ++i) {
        const long double row = home_pmf[i] * scale;
        for (std::size_t j = 0; j < size; ++j) {
            long double p = row * away_pmf[j];
            if (i < 2 && j < 2)
                p *= tau[i][j];
            grid.cells[i * size + j] = static_cast<double>(p);
        }
    }
    return grid;
}

} // namespace kestrane::football
