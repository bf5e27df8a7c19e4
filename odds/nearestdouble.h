#pragma once
// The double nearest an exact ratio of whole numbers.

#include <cstdint>

namespace kestrane {

// num / den rounded once to the nearest double, ties to even; den must not be 0.
// Exact results are carried as such ratios and meet the doubles only here.
//   NearestDouble(1, 3) -> 0.33333333333333331    NearestDouble(49995, 1000) -> 49.994999999999997
//   NearestDouble(3, 8) -> 0.375                  NearestDouble(0, 7) -> 0
double NearestDouble(unsigned __int128 num, std::uint64_t den);

} // namespace kestrane
