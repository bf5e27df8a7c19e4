#pragma once
// A match's markets (odds/football) as kestrane-calc writes them: JSON
// members spelt out in one pass, the same figures as the flat values of a
// CSV row, and the plain lines.

#include "cli/csvform.h"

#include "odds/football/markets.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

class Report;
class ResultWriter;

// A line in quarter goals as its key and its text: the fewest digits, a
// minus sign for a negative line and none for a positive one.
//   LineText(-3) -> "-0.75"   LineText(10) -> "2.5"   LineText(4) -> "1"   LineText(0) -> "0"
std::string LineText(int quarters);

// Appends a number as JSON in a text that reads back as the same double: 17
// significant digits (ExactText), below 1e-4 the shortest text (Value's),
// null where it is not finite (the fair odds of a line that cannot win).
//   AppendJsonNumber(out, 0.5) appends 0.5   AppendJsonNumber(out, 1.0 / 3) appends 0.33333333333333331
//   AppendJsonNumber(out, 1e-20) appends 1e-20   AppendJsonNumber(out, inf) appends null
void AppendJsonNumber(std::string& out, double value);

// The markets' JSON members, no braces around them:
//   "home":{"probability":p,"fair_odds":o},"draw":...,"away":...,
//   "home_or_draw", "home_or_away", "draw_or_away", "draw_no_bet_home", "draw_no_bet_away",
//   "btts_yes", "btts_no", "home_clean_sheet", "away_clean_sheet", "home_win_to_nil",
//   "away_win_to_nil", "odd_total", "even_total" alike;
//   "margins":{"away_4_or_more":{...},"away_3":...,"draw":...,"home_4_or_more":{...}},
//   "totals":{"0.5":{"over":o,"under":o,"won":p,"half_won":p,"push":p,"half_lost":p,"lost":p},...}
//     (the five outcomes are over's; under's are the same read backwards),
//   "asian":{"-4":{"home":o,"away":o,"won":p,...},...} by home's line (the five are home's),
//   "home_totals" and "away_totals" as "totals", "grid_size", "left_out",
//   "scores":[[P(0-0),P(0-1),...],[P(1-0),...],...] rows by home goals.
void AppendMarketsJson(std::string& out, const football::Markets& markets);

// The same figures as flat values, one member a group (CSV columns named as
// MarketsCsvMembers says); the scores from 0 to kCsvMostGoals a side.
inline constexpr int kCsvMostGoals = 9;
void WriteMarketsValues(ResultWriter& out, const football::Markets& markets);
std::vector<CsvMember> MarketsCsvMembers();

// The markets as plain lines: percentages and fair odds to two decimals.
void ShowMarkets(const football::Markets& markets, char separator, Report& report);

} // namespace kestrane::cli
