#pragma once
// Doubles in the shortest text that reads back to the same double, for the
// machine-readable output (--values, --json).

#include <optional>
#include <string>

namespace kestrane::cli {

// Appends `value` as std::to_chars writes it with no precision given (the
// shortest round trip), its '.' as `separator`; "null" where there is no
// value: nullopt, NaN or an infinity, which JSON has no number for.
//   AppendShortest(out, 0.1, '.') appends 0.1     AppendShortest(out, 2.0 / 3, '.') appends 0.6666666666666666
//   AppendShortest(out, 1.5, ',') appends 1,5     AppendShortest(out, std::nullopt, '.') appends null
void AppendShortest(std::string& out, std::optional<double> value, char separator);

} // namespace kestrane::cli
