#pragma once
// The Odds Calculator's computation: prices for six markets from two teams' records.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// Rows: EU odds, UK odds, US odds, probability (%); columns: the markets
// 1, X, 2, 1X, X2, 12. A cell not written is empty.
struct OddsTable {
    std::array<std::array<std::string, 6>, 4> cells;
    std::optional<std::string> warning; // "Invalid number"
};

// counts are the texts of home wins, draws, losses and away wins, draws, losses.
//   CalcOdds({"0","0","0","0","0","0"}, '.') -> EU row 3 3 3 1.5 1.5 1.5, ...
OddsTable CalcOdds(const std::array<std::string_view, 6>& counts, char separator);

} // namespace kestrane
