#pragma once
// A bet as the texts of its columns, the one form that the import file, the
// command line's add and edit, and the window's form all fill in, and the
// one reader of it: every rule about what a bet may hold is here.
//
// Columns (by name, any may be left empty where it says so):
//   date       "YYYY-MM-DD" or "YYYY-MM-DD HH:MM"
//   event, market, selection, bookmaker, sport, note   free texts
//   tags       apart by ';'
//   stake      a slip's stake a line, an exchange bet's stake, in whole cents ("10", "2.50")
//   odds, result          a single's price and result ("won", "placed pos=2", default "open")
//   bet, terms, legs      a slip: bet type (default singles), each-way terms "F:P", legs
//                         "PRICE RESULT..." apart by ';' (instead of odds and result)
//   closing, outcome      per leg (apart by ';'): the closing book's prices apart by
//                         blanks, and the leg's place in it from 1 (default 1 for one price)
//   side       "back" or "lay" for an exchange bet, else empty (a slip)
//   commission an exchange's per cent on net winnings ("5", "2.5")
//   rounding   "down" (default) or "nearest"

#include "ledger/bet.h"
#include "odds/error.h"

#include <array>
#include <string>
#include <string_view>

namespace kestrane::ledger {

inline constexpr std::array<std::string_view, 19> kColumns = {
    "date",  "event", "market", "selection", "bookmaker", "stake", "odds",       "result", "closing", "outcome",
    "bet",   "terms", "legs",   "sport",     "tags",      "note",  "commission", "side",   "rounding"};

enum Column {
    kDate, kEvent, kMarket, kSelection, kBookmaker, kStake, kOdds, kResult, kClosing, kOutcome,
    kBetType, kTerms, kLegs, kSport, kTags, kNote, kCommission, kSide, kRounding
};

using BetRow = std::array<std::string, kColumns.size()>;

// The column of that name, or -1.
//   ColumnNamed("odds") -> kOdds   ColumnNamed("price") -> -1
int ColumnNamed(std::string_view name);

// The row read into a bet, settled by the settlement engine; an Input Error
// that names the column (and the leg) and quotes what it holds otherwise.
//   {date "2021-01-02", stake "10", odds "2.37", result "won"} -> a single of 10 at 2.37, returns 23.70
//   {date "2021-01-02", stake "1", bet "trixie", legs "2.0 won;3.0 won;4.0 lost"} -> 4 lines, returns 6
//   {date "2021-01-02", stake "10", odds "3.0", side "lay", commission "5", result "lost"}
//       -> a lay of 10 at 3.0, liability 20, returns 29.50
//   {date "2021-01-02", stake "ten", odds "2"} -> Input Error "stake \"ten\" is not an amount in whole cents"
//   {date "2021-01-02", stake "10", odds "x"} -> Input Error "odds \"x\" is not a price (2.37, 5/1, +150)"
//   {date "2/1/21", ...} -> Input Error "date \"2/1/21\" is not YYYY-MM-DD or YYYY-MM-DD HH:MM"
Result<Bet> ReadBetRow(const BetRow& row);

// The bet back as a row that ReadBetRow reads into the same bet.
//   a single of 10 at 2.37 won -> {date, ..., stake "10.00", odds "2.37", result "won", ...}
BetRow WriteBetRow(const Bet& bet);

} // namespace kestrane::ledger
