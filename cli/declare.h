#pragma once
// The plain form's arguments, shared by the commands: how the texts typed on
// the command line become the fields of one or more calculations.

#include "cli/command.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kestrane::cli {

// TEXT...: each text is one calculation of a one-field window (convert, invert, entry).
//   convert 4/6 +200 -> runs {"4/6"}, {"+200"}
void DeclareEachText(CLI::App& sub, const Command& self, std::vector<Fields>& runs, const std::string& help);

// One calculation. Its fields start as the window's; the arguments named
// `name` fill the fields from `first` on, at most as many as remain, or all of
// them when `all_required`. The caller binds its options to the leading fields
// of the returned Fields, which lives as long as `sub`.
//   arbitrage --outcomes 2 2.10 2.10 -> runs {"2", "100", "2.10", "2.10", "", ""}
Fields& DeclareOneRun(CLI::App& sub, const Command& self, std::vector<Fields>& runs, std::size_t first,
                      const std::string& name, const std::string& help, bool all_required);

// --outcomes 2|3|4, bound to the field of the radio buttons.
void DeclareOutcomes(CLI::App& sub, std::string& field);

} // namespace kestrane::cli
