#include "odds/football/markets.h"

#include <limits>

namespace kestrane::football {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

Price PriceOf(long double probability)
{
    const double p = static_cast<double>(probability);
    return {p, p > 0 ? static_cast<double>(1 / probability) : kInfinity};
}

// The five outcomes of a line over a margin distribution given as
// probability(k) for margins first + k, k < count; every margin is settled
// by the one quarter-line rule.
template <class Probability>
LineOdds PriceLineOver(Probability probability, int count, int first_margin, int line_quarters)
{
    long double outcome[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < count; ++k)
        outcome[static_cast<int>(LineResult(first_margin + k, line_quarters))] += probability(k);
    LineOdds odds;
    odds.line_quarters = line_quarters;
    odds.won = static_cast<double>(outcome[static_cast<int>(LineOutcome::Won)]);
    odds.half_won = static_cast<double>(outcome[static_cast<int>(LineOutcome::HalfWon)]);
    odds.push = static_cast<double>(outcome[static_cast<int>(LineOutcome::Push)]);
    odds.half_lost = static_cast<double>(outcome[static_cast<int>(LineOutcome::HalfLost)]);
    odds.lost = static_cast<double>(outcome[static_cast<int>(LineOutcome::Lost)]);
    odds.fair_odds = FairLineOdds(odds.won, odds.half_won, odds.push, odds.half_lost, odds.lost);
    return odds;
}

// Over and under each line of a count distribution (the match's or a team's goals).
void PriceTotals(const std::vector<long double>& goals, int first, int last, int step, std::vector<TotalLine>& lines)
{
    const int count = static_cast<int>(goals.size());
    lines.clear();
    for (int line = first; line <= last; line += step) {
        TotalLine total;
        // Over: the margin is the total; under: minus the total, the list read backwards.
        total.over = PriceLineOver([&](int k) { return goals[static_cast<std::size_t>(k)]; }, count, 0, -line);
        total.over.line_quarters = line;
        total.under = PriceLineOver([&](int k) { return goals[static_cast<std::size_t>(count - 1 - k)]; }, count,
                                    -(count - 1), line);
        lines.push_back(total);
    }
}

} // namespace

double FairLineOdds(double won, double half_won, double, double half_lost, double lost)
{
    // Expectation zero: (won + half_won / 2)(p - 1) = lost + half_lost / 2.
    const long double winning = static_cast<long double>(won) + static_cast<long double>(half_won) / 2;
    const long double losing = static_cast<long double>(lost) + static_cast<long double>(half_lost) / 2;
    if (!(winning > 0))
        return kInfinity;
    return static_cast<double>(1 + losing / winning);
}

LineOdds PriceLine(const std::vector<double>& margin_probability, int first_margin, int line_quarters)
{
    return PriceLineOver([&](int k) { return static_cast<long double>(margin_probability[static_cast<std::size_t>(k)]); },
                         static_cast<int>(margin_probability.size()), first_margin, line_quarters);
}

Markets MarketsFromGrid(const ScoreGrid& grid)
{
    const int n = grid.size;
    // The distributions every market reads: home's goals, away's, the total
    // and the margin (home less away, from -(n - 1)).
    thread_local std::vector<long double> home_goals, away_goals, total, margin;
    home_goals.assign(static_cast<std::size_t>(n), 0);
    away_goals.assign(static_cast<std::size_t>(n), 0);
    total.assign(static_cast<std::size_t>(2 * n - 1), 0);
    margin.assign(static_cast<std::size_t>(2 * n - 1), 0);
    long double both_score = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const long double p = grid.at(i, j);
            home_goals[static_cast<std::size_t>(i)] += p;
            away_goals[static_cast<std::size_t>(j)] += p;
            total[static_cast<std::size_t>(i + j)] += p;
            margin[static_cast<std::size_t>(i - j + n - 1)] += p;
            if (i > 0 && j > 0)
                both_score += p;
        }

    long double home = 0, away = 0;
    const long double draw = margin[static_cast<std::size_t>(n - 1)];
    for (int d = 1; d < n; ++d) {
        home += margin[static_cast<std::size_t>(n - 1 + d)];
        away += margin[static_cast<std::size_t>(n - 1 - d)];
    }
    long double home_to_nil = 0, away_to_nil = 0;
    for (int k = 1; k < n; ++k) {
        home_to_nil += grid.at(k, 0);
        away_to_nil += grid.at(0, k);
    }
    long double odd = 0, even = 0;
    for (std::size_t t = 0; t < total.size(); ++t)
        (t % 2 ? odd : even) += total[t];

    Markets m;
    m.home = PriceOf(home);
    m.draw = PriceOf(draw);
    m.away = PriceOf(away);
    m.home_or_draw = PriceOf(home + draw);
    m.home_or_away = PriceOf(home + away);
    m.draw_or_away = PriceOf(draw + away);
    m.draw_no_bet_home = PriceOf(home + away > 0 ? home / (home + away) : 0);
    m.draw_no_bet_away = PriceOf(home + away > 0 ? away / (home + away) : 0);
    m.btts_yes = PriceOf(both_score);
    m.btts_no = PriceOf(home_goals[0] + away_goals[0] - static_cast<long double>(grid.at(0, 0)));

    PriceTotals(total, kFirstTotalQuarters, kLastTotalQuarters, 1, m.totals);
    PriceTotals(home_goals, kFirstTeamTotalQuarters, kLastTeamTotalQuarters, 4, m.home_totals);
    PriceTotals(away_goals, kFirstTeamTotalQuarters, kLastTeamTotalQuarters, 4, m.away_totals);

    const int margins = 2 * n - 1;
    m.asian.reserve(kLastAsianQuarters - kFirstAsianQuarters + 1);
    for (int line = kFirstAsianQuarters; line <= kLastAsianQuarters; ++line) {
        AsianLine asian;
        asian.home = PriceLineOver([&](int k) { return margin[static_cast<std::size_t>(k)]; }, margins, -(n - 1), line);
        // Away's margin is minus home's: the same list backwards, at minus the line.
        asian.away = PriceLineOver([&](int k) { return margin[static_cast<std::size_t>(margins - 1 - k)]; }, margins,
                                   -(n - 1), -line);
        m.asian.push_back(asian);
    }

    for (int d = -kWidestMargin; d <= kWidestMargin; ++d) {
        const bool or_more = d == -kWidestMargin || d == kWidestMargin;
        long double p = 0;
        for (int e = -(n - 1); e <= n - 1; ++e)
            if (e == d || (or_more && (d < 0 ? e < d : e > d)))
                p += margin[static_cast<std::size_t>(e + n - 1)];
        m.margins.push_back({d, or_more, PriceOf(p)});
    }

    m.home_clean_sheet = PriceOf(away_goals[0]);
    m.away_clean_sheet = PriceOf(home_goals[0]);
    m.home_win_to_nil = PriceOf(home_to_nil);
    m.away_win_to_nil = PriceOf(away_to_nil);
    m.odd_total = PriceOf(odd);
    m.even_total = PriceOf(even);
    m.grid = grid;
    return m;
}

Result<Markets> MarketsFor(const GridInput& input)
{
    Result<ScoreGrid> grid = MakeScoreGrid(input);
    if (!grid.ok())
        return Fail(std::move(grid).error());
    return MarketsFromGrid(*grid);
}

} // namespace kestrane::football
