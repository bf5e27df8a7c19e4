#pragma once
// Any kestrane-calc command run on records of field texts, its results kept
// as typed members rather than written out: the module's way to settle,
// stake, convert and the rest with the command line's own rules, messages
// and figures. No Python here.

#include "cli/command.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kestrane::python {

// One member of a result: nothing (JSON null), a number, a text, or a list of either.
using Member = std::variant<std::monostate, double, std::string, std::vector<double>, std::vector<std::string>>;

// One record's answer: its members in the command's order, or why it has none.
struct Record {
    std::vector<std::pair<std::string, Member>> members;
    std::optional<std::string> error;
};

// The command of that name, or none.
//   CommandNamed("settle") -> the settle command   CommandNamed("conver") -> nullptr
const cli::Command* CommandNamed(std::string_view name);

// The record `fields` (the command's fields in order, trailing ones left out
// taking their start texts) through `command` as `kestrane-calc batch` runs a
// line, with '.' as the decimal separator. Numbers are the doubles the
// command line prints in 17 digits; a list of converter labels
// ("EU Odds = 1.67") becomes one text member a label, named by its notation.
//   kelly {"60", "1000", "1", "2"} -> fraction 0.2, stake "200.00", error null
//   convert {"4/6"} -> eu "1.67", uk "2/3", us "-150", warning null
//   kelly {"101", "1000"} -> error "the probability \"101\" is not a per cent from 0 to 100"
Record RunFields(const cli::Command& command, cli::Fields fields);

} // namespace kestrane::python
