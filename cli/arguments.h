#pragma once
// The plain form's arguments and options of a command, as plain data: each
// command says what it takes, and one place (cli/commandline.cpp) turns that into
// the command line parser's calls, so that no command compiles the parser.

#include <cstddef>
#include <string>
#include <vector>

namespace kestrane::cli {

// Checks an option's text: why it cannot be used, or "" when it can.
//   a check of --method: "shin" -> ""   "nosuch" -> "not one of basic, ..."
using TextCheck = std::string (*)(const std::string& text);

// An option bound to one field: the field starts as the window's, the option's
// text replaces it.
struct Option {
    std::string flag{};               // "--outcomes"
    std::size_t field = 0;            // the index of the field it sets
    std::string help{};
    bool required = false;
    bool show_default = false;        // the help shows the field's starting text
    TextCheck check = nullptr;        // none when nullptr
    std::string check_name{};         // what the help shows the check as: "M", "2|3|4"
    std::vector<std::string> choices{}; // the only texts allowed; any when empty
    // Where not empty, the option takes no text: given, it sets the field to
    // this one. --working -> field "yes"
    std::string set_text{};
    // Other options of the command that this one needs beside it, or that
    // contradict it; either is a usage error that names both.
    // --runners needs {"--terms"}; --each-way excludes {"--terms"}
    std::vector<std::string> needs{};
    std::vector<std::string> excludes{};
    // The texts the option takes, set into the fields from `field` on.
    //   --total 2.5 1.9 1.95 with count 3 -> fields 4, 5, 6 "2.5", "1.9", "1.95"
    std::size_t count = 1;
};

// A positional text before the others, bound to one field and required.
//   settle's BET: settle yankee ... -> field 0 "yankee"
struct Leading {
    std::string name{};
    std::size_t field = 0;
    std::string help{};
};

// How the positional texts become calculations.
enum class Positional {
    // Each text is its own calculation: the text fills field `first`, the
    // options the others. At least one text is required.
    //   formats --from hk 0.85 1.2 -> runs {"0.85", "hk"}, {"1.2", "hk"}
    kEachText,
    // One calculation: the texts fill the fields from `first` on, at most as
    // many as remain, or exactly that many when `all_required`.
    //   arbitrage --outcomes 2 2.10 2.10 -> runs {"2", "100", "2.10", "2.10", "", ""}
    kOneRun,
};

struct Arguments {
    Positional positional = Positional::kEachText;
    std::string name{}; // the positional's name in the help: "TEXT", "ODDS"
    std::string help{};
    std::size_t first = 0;
    // kOneRun: the most texts, where fewer than the fields from `first` on; 0 for all of them.
    std::size_t most = 0;
    bool all_required = false;
    std::vector<Leading> leading{}; // before the positional texts, in order
    std::vector<Option> options{}; // in the order the help lists them
};

// The windows of 2 to 4 outcomes: --outcomes 2|3|4 for the radio buttons in
// field 0, and ODDS... for the prices of outcomes 1 to 4 from `first` on.
//   OutcomeOdds(1): probability --outcomes 2 1.9 1.9 -> runs {"2", "1.9", "1.9", "", ""}
//   OutcomeOdds(1): probability --outcomes 5 1.9 -> usage error
Arguments OutcomeOdds(std::size_t first);

} // namespace kestrane::cli
