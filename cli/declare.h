#pragma once
// The plain form's command line: a command's arguments (cli/arguments.h)
// declared on its subcommand of the parser.

#include "cli/command.h"

#include <vector>

namespace CLI {
class App;
}

namespace kestrane::cli {

// Declares `command`'s positional texts and options on `sub`. Once the command
// line is parsed, `runs` holds the fields of each calculation; `runs` must
// live as long as `sub`.
//   convert 4/6 +200 -> runs {"4/6"}, {"+200"}
//   kelly --probability 60 --bankroll 1000 2 -> runs {"60", "1000", "1", "2"}
void DeclareArguments(CLI::App& sub, const Command& command, std::vector<Fields>& runs);

} // namespace kestrane::cli
