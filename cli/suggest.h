#pragma once
// What a mistyped command is told: that it is none, and the nearest that is.

#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// The message for `text`, which is none of `names`, naming the name fewest
// single-character edits away (the first of equals) where that is at most
// half the text's length, so that a stray word is not matched to anything.
//   "conver", {"convert", "invert"} -> "`conver` is not a command; did you mean `convert`?"
//   "xyzzy", {"convert"}            -> "`xyzzy` is not a command; see --help for the commands"
std::string NotACommand(std::string_view text, const std::vector<std::string>& names);

} // namespace kestrane::cli
