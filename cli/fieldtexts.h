#pragma once
// The texts of a window's input fields, as a command reads them: its own
// header, so that what reads or shows fields needs nothing of the command table.

#include <string>
#include <vector>

namespace kestrane::cli {

// The texts of a window's input fields, in window order.
//   arbitrage: {"3", "100", "2.10", "2.10", "", ""}
using Fields = std::vector<std::string>;

} // namespace kestrane::cli
