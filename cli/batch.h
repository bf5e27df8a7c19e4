#pragma once
// The machine interface: JSON Lines in, JSON Lines out.

#include "cli/command.h"

#include <iosfwd>

namespace kestrane::cli {

// Runs `command` on every line of `in`. A line is a JSON array of the window's
// field texts in window order; trailing fields left out get the window's start
// texts. Each line gives one JSON object line on `out`, in input order. A line
// that is not an array of strings, has more fields than the window, or holds
// texts no window can hold gives {"error": "..."} and the batch goes on.
// Memory stays the same whatever the number of lines; output is written in
// large blocks, not line by line.
// Returns 1 when any line gave an error object or the output failed, else 0.
//   convert: ["4/6"] -> {"labels":["EU Odds = 1.67","UK Odds = 2/3","US Odds = -150"],"warning":null}
//   convert: [4]     -> {"error":"field 1 is not a string"}
int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out);

} // namespace kestrane::cli
