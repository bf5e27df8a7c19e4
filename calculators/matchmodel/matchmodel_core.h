#pragma once
// The Match Odds window's computation: its fields read into the match model's
// typed inputs, and the model's markets turned into the texts the window
// shows (the markets' rows, an Asian line's five outcomes, the score grid's
// cells). No Qt: the window only places these texts.

#include "calculators/fairodds/fairodds_core.h"
#include "odds/error.h"
#include "odds/football/fromodds.h"
#include "odds/football/markets.h"
#include "odds/margin/method.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The fields that give the score grid: the two expected goals and rho.
struct GoalsTexts {
    std::string home_goals;
    std::string away_goals;
    std::string rho = "0";
};

// The expected goals and rho as the grid takes them, each field named as the
// window shows it; the grid's own bounds are checked by the engine.
//   ReadGoals({"1.5", "1,2", "0"}, '.') -> {1.5, 1.2, 0}
//   ReadGoals({"", "1.2", "0"}, '.') -> Input error "Home expected goals is empty"
//   ReadGoals({"1.5", "x", "0"}, '.') -> Input error "Away expected goals \"x\" is not a number"
//   ReadGoals({"1.5", "1.2", ""}, '.') -> {1.5, 1.2, 0}   (an empty rho is the Poisson model)
Result<football::GridInput> ReadGoals(const GoalsTexts& texts, char separator);

// The fields that give expected goals from a book: three prices in any
// notation, the method that takes the margin out, and optionally a totals
// line with its over and under prices (all three or none).
// Every text has {} so that an initializer may leave the totals out.
struct PricesTexts {
    std::string home{}, draw{}, away{};
    MarginMethod method = MarginMethod::Basic;
    std::string total_line{}, over{}, under{};
    std::string rho = "0"; // held fixed when no totals line is typed
};

//   ReadPrices({"2.10", "3.40", "13/5"}, '.') -> home 2.1, draw 3.4, away 3.6, no totals line
//   ReadPrices({"2.10", "3.40", "3.60", Basic, "2.5", "1.95", "1.95"}, '.') -> totals line of 10 quarters
//   ReadPrices({"2.10", "", "3.60"}, '.') -> Input error "Draw price is empty"
//   ReadPrices({..., "2.5", "1.95", ""}, '.') -> Input error "Under price is empty"
//   ReadPrices({..., "2.6", "1.95", "1.95"}, '.')
//       -> Input error "Total line \"2.6\" is not a line in quarter goals (such as 2.5 or 2.25)"
Result<football::FromOddsInput> ReadPrices(const PricesTexts& texts, char separator);

// One row of the Markets table: the name a bettor knows it by (also the name a
// screen reader speaks) and the outcomes of a bet on it.
struct MarketRow {
    std::string name;
    football::LineOdds odds;
};

// Every market in the table's order: the match result, the double chances,
// draw no bet, both teams to score, the totals, the Asian handicaps of both
// sides, the team totals, the winning margins, clean sheets, win to nil and
// the odd or even total. The exact scores are the score grid's.
//   MarketRows(markets)[0] -> {"Home", won markets.home.probability ...}
//   MarketRows(markets) holds "Over 2.5", "Under 2.25", "Home -0.75", "Away +0.75", "Home over 1.5"
std::vector<MarketRow> MarketRows(const football::Markets& markets);

// A line as the table names it: a sign before a handicap, none before a total.
//   LineText(-3, true, '.') -> "-0.75"   LineText(0, true, '.') -> "0"   LineText(10, false, ',') -> "2,5"
std::string LineText(int quarters, bool signed_line, char separator);

// The texts of a row: the fair probability (the inverse of the fair odds, in
// per cent, so that a line with pushes reads as the share it is priced at),
// the fair odds in the chosen notation, and with a price of one's own the
// expectation of a stake of 1 at it, in per cent.
struct MarketTexts {
    std::string probability;
    std::string fair_odds;
    std::string expected_value;
};
//   RowTexts({"Home", won 0.5, lost 0.5, fair 2}, EU, 2.2, '.') -> {"50.00", "2.00", "10.00"}
//   RowTexts(row that cannot win, EU, none, '.') -> {"0.00", "", ""}
MarketTexts RowTexts(const MarketRow& row, FairNotation notation, std::optional<double> your_price, char separator);

// The five outcomes of an Asian line in per cent, and the fair odds of home
// on it and of away on the opposite line.
struct AsianTexts {
    std::string won, half_won, push, half_lost, lost; // of home at the line
    std::string home_odds, away_odds;
};
//   AsianLineTexts(markets, -1, EU, '.') -> home -0.25: won = P(home wins), half_lost = P(draw)
AsianTexts AsianLineTexts(const football::Markets& markets, int home_quarters, FairNotation notation,
                          char separator);

// A score grid cell's text: the probability in per cent with one decimal.
//   CellText(0.1234, '.') -> "12.3"   CellText(0.00004, '.') -> "0.0"
std::string CellText(double probability, char separator);

} // namespace kestrane
