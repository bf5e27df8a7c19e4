#pragma once
// Shell completions of kestrane-calc, made from its table of commands, so
// that a command or option added there is completed without another edit.

#include <string>
#include <string_view>

namespace kestrane::cli {

// The completion script for `shell` ("bash", "zsh" or "fish"): the commands
// with their summaries, each command's options and the texts an option takes
// where it takes few (--kind qualifying|snr|sr), batch's options and commands,
// files after batch's command.
//   Completions("bash") -> "...complete -F _kestrane_calc kestrane-calc\n"
//   Completions("fish") -> "...complete -c kestrane-calc -n __fish_use_subcommand -a convert -d '...'\n..."
// Any other shell: std::invalid_argument.
std::string Completions(std::string_view shell);

} // namespace kestrane::cli
