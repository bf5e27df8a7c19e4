#pragma once
// The Parlay Calculator's computation.

#include <array>
#include <string>
#include <string_view>

namespace kestrane {

inline constexpr int kParlayLegs = 14;

// legs are the fourteen leg fields as read by EditToDec (0 for an empty or
// rejected field, which counts as 1); the wager text is read as a decimal
// number. Never fails: any failure gives "0".
//   CalcWinPay({2.5, 1.8, 1 + 100.0 / 150, 2.2, 0...}, "10", '.') -> "165"
//   CalcWinPay({1.91, 0...}, "", '.') -> "0"
std::string CalcWinPay(const std::array<double, kParlayLegs>& legs, std::string_view wager, char separator);

} // namespace kestrane
