#pragma once
// Bet rows for the tests, column by column.

#include "ledger/betrow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace kestrane::test {

// The row with those columns filled, the rest empty.
//   MakeRow({{ledger::kDate, "2021-01-02"}, {ledger::kStake, "10"}, {ledger::kOdds, "2.37"}})
inline ledger::BetRow MakeRow(std::initializer_list<std::pair<ledger::Column, std::string>> cells)
{
    ledger::BetRow row;
    for (const auto& [column, text] : cells)
        row[column] = text;
    return row;
}

// The bet a row reads as; a row that does not read fails the test and gives
// an empty bet.
inline ledger::Bet ReadRow(const ledger::BetRow& row)
{
    Result<ledger::Bet> bet = ledger::ReadBetRow(row);
    if (!bet.ok())
        ADD_FAILURE() << bet.error().message;
    return bet.ok() ? *bet : ledger::Bet{};
}

} // namespace kestrane::test
