#pragma once
// The Bet Ledger window without the window: the table's texts for a bet,
// the scores as lines, and the bets the Bet Settler and the Lay and Hedge
// window carry over to the ledger's Add Bet form.

#include "calculators/betsettler/betsettler_core.h"
#include "calculators/layhedge/layhedge_core.h"
#include "ledger/betrow.h"
#include "ledger/clv.h"
#include "ledger/scores.h"

#include <array>
#include <string>
#include <string_view>

namespace kestrane {

// The table's columns, in order.
enum class BetColumn { Id, Date, Bookmaker, Event, Selection, Bet, Legs, Stake, Returns, Profit, Status, ClvRaw, ClvFair };
inline constexpr std::size_t kBetColumnCount = 13;

// Each column's heading.
//   BetColumnHeading(BetColumn::ClvFair) -> "CLV fair"
std::string_view BetColumnHeading(BetColumn column);

// A bet's text in a column: money with two decimals and the separator, CLV
// in per cent with two decimals, or "" where the bet has none.
//   a single of 10 at 2.37 won, raw CLV 0.0533 -> Stake "10.00", Profit "13.70", Status "settled", CLV raw "5.33 %"
//   trixie of 2.0 won; 3.0 open; 4.0 open -> Legs "2.0 won; 3.0 open; 4.0 open", Status "open"
std::string BetCellText(const ledger::Bet& bet, const ledger::BetClv& clv, BetColumn column, char separator);

// The value a column sorts by: the number for id, money and CLV (CLV missing
// sorts first), else 0 and the text sorts.
//   Profit of 13.70 -> 1370   CLV fair of a bet without a book -> -infinity
double BetSortValue(const ledger::Bet& bet, const ledger::BetClv& clv, BetColumn column);

// The scores one a line, "Name = value", money with two decimals and the
// separator, ratios in per cent with two decimals; `method` names the
// margin method of the fair CLV.
//   "Bets = 1\nSettled = 1\nOpen = 0, stake 0.00\nStake = 10.00\n...\nROI = 137.00 %\n..."
std::string ScoresText(const ledger::Scores& scores, std::string_view method, char separator);

// The Bet Settler's slip as the ledger's columns, placed `placed`: its bet
// type, unit stake, each-way terms and its legs with a price ("PRICE RESULT
// pos=P dh=N r4=D").
//   trixie, 10, 5/1 won x 3 -> {date, stake "10", bet "trixie", legs "5/1 won;5/1 won;5/1 won"}
//   singles each way 1/5:3, 10, 8/1 placed pos=2 -> {stake "10", bet "singles", terms "1/5:3", legs "8/1 placed pos=2"}
ledger::BetRow SettlerRow(const SettlerTexts& texts, const std::string& placed);

// The Lay and Hedge window's lay as an exchange bet: the lay stake it
// worked out (or "" before it did), the lay odds and the commission.
//   lay stake "9.68", lay odds "3.1", commission "0" -> {side "lay", stake "9.68", odds "3.1", commission "0"}
ledger::BetRow LayRow(const LayTexts& texts, const std::string& lay_stake, const std::string& placed);

} // namespace kestrane
