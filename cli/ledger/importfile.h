#pragma once
// The ledger's import file: CSV with a header row naming its columns (those
// of ledger/betrow.h, in any order, any left out), one bet a row. Reading
// is all or nothing: the first bad row stops it, with its number and why.

#include "ledger/bet.h"
#include "odds/error.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// Every bet of the file, read and settled. Rows are numbered as a
// spreadsheet shows them, the header being row 1; an empty line is no bet.
//   "date,stake,odds,result\n2021-01-02,10,2.37,won\n" -> one single of 10 at 2.37, won
//   "date,stake,odds\n2021-01-02,10,2.37\n2021-01-03,ten,2\n"
//       -> Input Error "row 3: stake \"ten\" is not an amount in whole cents above 0"
//   "date,price\n..." -> Input Error "row 1: column \"price\" is not one of the ledger's (date, event, ...)"
//   "" -> Input Error "row 1: the header is missing"
Result<std::vector<ledger::Bet>> ReadImport(std::string_view text);

// The bets as an import file: the header of every column, then a row a bet
// in the order given, so that ReadImport gives the same bets back.
std::string WriteExport(const std::vector<ledger::Bet>& bets);

} // namespace kestrane::cli
