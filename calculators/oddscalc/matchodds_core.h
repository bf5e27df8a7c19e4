#pragma once
// The Odds Calculator's presenter: the six count texts read, and the engine's
// prices for six markets (engine/matchodds.h) as the grid's cells.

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

// counts are the texts of home wins, draws, losses and away wins, draws, losses;
// a text that is not a whole number gives no cells and the warning.
// A zero count adds one to every count; the market counts are then H = hw + al,
// D = hd + ad, A = aw + hl, D + H, D + A, A + H out of T, the sum of all six.
//   CalcOdds({"0","0","0","0","0","0"}, '.') -> EU 3 3 3 1.5 1.5 1.5, UK "2 / 1" ... "1 / 2",
//                                               US 200 200 200 -200 -200 -200, % 33 33 33 67 67 67
//   CalcOdds({"10","5","5","6","6","8"}, '.') -> EU 2.22 3.64 3.64 1.38 1.82 1.38, ...
//   CalcOdds({"1","1","1","1","1","-1"}, '.') -> no cells, "Invalid number" (H = 0)
//   CalcOdds({"x","0","0","0","0","0"}, '.')  -> no cells, "Invalid number"
//   CalcOdds({"2147483647","1","1","1","1","1"}, '.') -> no cells, "Invalid number"
//                                               (a sum beyond the 32-bit range)
OddsTable CalcOdds(const std::array<std::string_view, 6>& counts, char separator);

} // namespace kestrane
