#pragma once
// Every market of a match priced from its score grid: each a probability and
// its fair odds, the lines with their five outcomes.

#include "odds/error.h"
#include "odds/football/grid.h"
#include "odds/football/quarterline.h"

#include <vector>

namespace kestrane::football {

// A yes/no market: its probability and 1 / probability (infinity at 0).
struct Price {
    double probability = 0;
    double fair_odds = 0;
};

// A line bet (handicap or total) and what it gets: the five probabilities
// sum to 1, and fair_odds is the price p that makes the bet's expectation
// zero with returns won p, half won (1 + p)/2, push 1, half lost 1/2, lost 0:
//   p = 1 + (lost + half_lost / 2) / (won + half_won / 2),
// infinity where the bet cannot win.
struct LineOdds {
    int line_quarters = 0; // the line in quarter goals: -0.75 is -3
    double won = 0;
    double half_won = 0;
    double push = 0;
    double half_lost = 0;
    double lost = 0;
    double fair_odds = 0;

    double line() const { return line_quarters / 4.0; }
};

// The lines priced: totals 0.5 to 8.5 and Asian handicaps -4 to +4, in
// quarter steps (33 each); team totals at the half lines 0.5 to 5.5.
inline constexpr int kFirstTotalQuarters = 2;
inline constexpr int kLastTotalQuarters = 34;
inline constexpr int kFirstAsianQuarters = -16;
inline constexpr int kLastAsianQuarters = 16;
inline constexpr int kFirstTeamTotalQuarters = 2;
inline constexpr int kLastTeamTotalQuarters = 22;

// A winning margin: home by `margin` goals (negative: away by -margin);
// `or_more` on the last bucket each way.
struct MarginPrice {
    int margin = 0;
    bool or_more = false;
    Price price;
};
// The margins: away by 4 or more, 3, 2, 1, the draw, home by 1, 2, 3, 4 or more.
inline constexpr int kWidestMargin = 4;

struct TotalLine {
    LineOdds over;
    LineOdds under;
};

struct AsianLine {
    LineOdds home; // home at line_quarters
    LineOdds away; // away at minus the home line
};

struct Markets {
    Price home, draw, away;
    Price home_or_draw, home_or_away, draw_or_away;
    Price draw_no_bet_home, draw_no_bet_away; // the draw void: home / (home + away)
    Price btts_yes, btts_no;
    std::vector<TotalLine> totals;      // the match's goals, 0.5 up to 8.5
    std::vector<AsianLine> asian;       // home line -4 up to +4
    std::vector<TotalLine> home_totals; // home's goals, 0.5 up to 5.5
    std::vector<TotalLine> away_totals; // away's goals, the same lines
    std::vector<MarginPrice> margins;   // away by 4+ up to home by 4+
    Price home_clean_sheet, away_clean_sheet; // the other side scores none
    Price home_win_to_nil, away_win_to_nil;
    Price odd_total, even_total;
    ScoreGrid grid;                     // the exact scores
};

// Fair odds of a line from its five outcomes, as LineOdds says.
//   FairLineOdds(0.5, 0, 0, 0, 0.5)   -> 2
//   FairLineOdds(0.4, 0, 0.2, 0, 0.4) -> 2   (pushes return the stake)
//   FairLineOdds(0, 0.5, 0, 0, 0.5)   -> 3   (half won at 3 returns 2)
//   FairLineOdds(0, 0, 1, 0, 0)       -> infinity
double FairLineOdds(double won, double half_won, double push, double half_lost, double lost);

// One line's five outcomes from the distribution of the selection's margin:
// `margin_probability[k]` is the probability of margin `first_margin + k`.
//   PriceLine({0.25, 0.5, 0.25}, -1, 1)  -> won 0.25, half won 0.5, lost 0.25, fair odds 1.5
//       (margins -1, 0 and +1 at +0.25: the draw wins on +0.5 and pushes on 0)
//   PriceLine({0.25, 0.5, 0.25}, -1, -3) -> half won 0.25, lost 0.75, fair odds 7
LineOdds PriceLine(const std::vector<double>& margin_probability, int first_margin, int line_quarters);

// Every market of the grid.
//   MarketsFromGrid(*MakeScoreGrid({1.5, 1.5, 0})) -> home.probability == away.probability,
//       totals[8] is over/under 2.5 with over.won = 1 - P(total <= 2), asian[16] is the home line 0
Markets MarketsFromGrid(const ScoreGrid& grid);

// The grid of the input, then its markets.
//   MarketsFor({1.5, 1.2, -0.1}) -> home 0.42936818087367862, draw 0.27901076217276116, away 0.29162105695356022
//   MarketsFor({1.5, 1.2, 0.9})  -> the grid's rho error
Result<Markets> MarketsFor(const GridInput& input);

} // namespace kestrane::football
