#include "odds/football/markets.h"

#include <algorithm>
#include <limits>

namespace kestrane::football {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

Price PriceOf(long double probability)
{
    const double p = static_cast<double>(probability);
    return {p, p > 0 ? static_cast<double>(1 / probability) : kInfinity};
}

// A margin distribution with the sums each line needs: the probability of
// each margin from `first`, of every margin up to it and of every margin
// from it up (carried from each end, so neither tail loses digits to a
// difference from 1).
struct Distribution {
    int first = 0;
    std::vector<long double> p, up_to, from;

    void Fill(int first_margin)
    {
        first = first_margin;
        const std::size_t n = p.size();
        up_to.resize(n);
        from.resize(n);
        long double sum = 0;
        for (std::size_t k = 0; k < n; ++k)
            up_to[k] = sum += p[k];
        sum = 0;
        for (std::size_t k = n; k-- > 0;)
            from[k] = sum += p[k];
    }
    // The same distribution of minus the margin.
    void Mirror(const Distribution& d)
    {
        p.assign(d.p.rbegin(), d.p.rend());
        Fill(-(d.first + static_cast<int>(d.p.size()) - 1));
    }
};

// The five outcomes of a line. Each margin's outcome is the one quarter-line
// rule's; as the margin grows the outcome only rises (lost, half lost, push,
// half won, won), and only the margins within a goal of the line are neither
// lost nor won, so the rule is asked from just below the line to where it
// says won, and the two tails are taken whole from the sums.
LineOdds PriceLineOver(const Distribution& d, int line_quarters)
{
    const int count = static_cast<int>(d.p.size());
    // The highest margin surely lost: 4 m + line <= -4.
    int k = std::clamp(-line_quarters / 4 - 2 - d.first, 0, count - 1);
    while (k > 0 && LineResult(d.first + k, line_quarters) != LineOutcome::Lost)
        --k;
    long double outcome[5] = {0, 0, 0, 0, 0};
    // Every margin up to k is lost, or k is 0 and its own outcome counts.
    const LineOutcome at_k = LineResult(d.first + k, line_quarters);
    if (at_k == LineOutcome::Lost) {
        outcome[static_cast<int>(LineOutcome::Lost)] = d.up_to[static_cast<std::size_t>(k)];
        ++k;
    }
    for (; k < count; ++k) {
        const LineOutcome o = LineResult(d.first + k, line_quarters);
        if (o == LineOutcome::Won) {
            outcome[static_cast<int>(LineOutcome::Won)] = d.from[static_cast<std::size_t>(k)];
            break;
        }
        outcome[static_cast<int>(o)] += d.p[static_cast<std::size_t>(k)];
    }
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
void PriceTotals(const Distribution& goals, Distribution& minus, int first, int last, int step,
                 std::vector<TotalLine>& lines)
{
    // Over: the margin is the total, at minus the line; under: minus the total, at the line.
    minus.Mirror(goals);
    lines.clear();
    for (int line = first; line <= last; line += step) {
        TotalLine total;
        total.over = PriceLineOver(goals, -line);
        total.over.line_quarters = line;
        total.under = PriceLineOver(minus, line);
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
    Distribution d;
    d.p.assign(margin_probability.begin(), margin_probability.end());
    d.Fill(first_margin);
    return PriceLineOver(d, line_quarters);
}

Markets MarketsFromGrid(const ScoreGrid& grid)
{
    const int n = grid.size;
    // The distributions every market reads: home's goals, away's, the total
    // and the margin (home less away, from -(n - 1)); kept from call to call,
    // as a batch prices a match a line.
    thread_local Distribution home_goals, away_goals, total, margin, minus;
    home_goals.p.resize(static_cast<std::size_t>(n));
    away_goals.p.resize(static_cast<std::size_t>(n));
    total.p.resize(static_cast<std::size_t>(2 * n - 1));
    margin.p.resize(static_cast<std::size_t>(2 * n - 1));
    // Each sum in a register of its own, row by row, column by column and
    // diagonal by diagonal: added into a list in memory, an extended sum
    // waits for the store of the one before it, which the processor cannot
    // forward for a ten-byte value.
    const auto cell = [&grid](int i, int j) { return static_cast<long double>(grid.at(i, j)); };
    for (int i = 0; i < n; ++i) {
        long double row = 0, column = 0;
        for (int j = 0; j < n; ++j) {
            row += cell(i, j);
            column += cell(j, i);
        }
        home_goals.p[static_cast<std::size_t>(i)] = row;
        away_goals.p[static_cast<std::size_t>(i)] = column;
    }
    for (int t = 0; t <= 2 * (n - 1); ++t) {
        long double sum = 0;
        for (int i = std::max(0, t - (n - 1)); i <= std::min(t, n - 1); ++i)
            sum += cell(i, t - i);
        total.p[static_cast<std::size_t>(t)] = sum;
    }
    for (int d = -(n - 1); d <= n - 1; ++d) {
        long double sum = 0;
        for (int j = std::max(0, -d); j < n && j + d < n; ++j)
            sum += cell(j + d, j);
        margin.p[static_cast<std::size_t>(d + n - 1)] = sum;
    }
    long double both_score = 0;
    for (int i = 1; i < n; ++i)
        both_score += home_goals.p[static_cast<std::size_t>(i)] - cell(i, 0);
    home_goals.Fill(0);
    away_goals.Fill(0);
    total.Fill(0);
    margin.Fill(-(n - 1));

    const std::size_t zero = static_cast<std::size_t>(n - 1); // the draw's place in the margins
    const long double draw = margin.p[zero];
    const long double home = margin.from[zero + 1];
    const long double away = margin.up_to[zero - 1];
    long double home_to_nil = 0, away_to_nil = 0;
    for (int k = 1; k < n; ++k) {
        home_to_nil += grid.at(k, 0);
        away_to_nil += grid.at(0, k);
    }
    long double odd = 0, even = 0;
    for (std::size_t t = 0; t < total.p.size(); ++t)
        (t % 2 ? odd : even) += total.p[t];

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
    m.btts_no = PriceOf(home_goals.p[0] + away_goals.p[0] - static_cast<long double>(grid.at(0, 0)));

    PriceTotals(total, minus, kFirstTotalQuarters, kLastTotalQuarters, 1, m.totals);
    PriceTotals(home_goals, minus, kFirstTeamTotalQuarters, kLastTeamTotalQuarters, 4, m.home_totals);
    PriceTotals(away_goals, minus, kFirstTeamTotalQuarters, kLastTeamTotalQuarters, 4, m.away_totals);

    // Away's margin is minus home's, at minus the line.
    minus.Mirror(margin);
    m.asian.reserve(kLastAsianQuarters - kFirstAsianQuarters + 1);
    for (int line = kFirstAsianQuarters; line <= kLastAsianQuarters; ++line)
        m.asian.push_back({PriceLineOver(margin, line), PriceLineOver(minus, -line)});

    // Margins of kWidestMargin or more each way in one bucket; a grid too small to reach one leaves it 0.
    const auto at = [&](int d) { return d >= -(n - 1) && d <= n - 1 ? static_cast<std::size_t>(d + n - 1) : 0; };
    const bool reaches = kWidestMargin <= n - 1;
    for (int d = -kWidestMargin; d <= kWidestMargin; ++d) {
        long double p = 0;
        if (d == -kWidestMargin)
            p = reaches ? margin.up_to[at(d)] : 0;
        else if (d == kWidestMargin)
            p = reaches ? margin.from[at(d)] : 0;
        else if (d >= -(n - 1) && d <= n - 1)
            p = margin.p[at(d)];
        m.margins.push_back({d, d == -kWidestMargin || d == kWidestMargin, PriceOf(p)});
    }

    m.home_clean_sheet = PriceOf(away_goals.p[0]);
    m.away_clean_sheet = PriceOf(home_goals.p[0]);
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
