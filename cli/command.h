#pragma once
// One calculator window's computation as a command of kestrane-calc. It runs in
// two forms that share the computation: plain (options and arguments in, what
// the window shows out) and batch (a JSON array of field texts in, a JSON object
// out, per line).

#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace kestrane::cli {

class Report;

// The texts of a window's input fields, in window order.
using Fields = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view summary;

    // Each input field's text as the window starts, in window order. A batch
    // line may leave trailing fields out; they get these texts.
    std::vector<std::string> start_texts;

    // Declares the plain form's options and arguments on its subcommand. Once
    // the command line is parsed, `runs` holds the fields of each calculation.
    void (*declare)(CLI::App& sub, const Command& self, std::vector<Fields>& runs);

    // One calculation on all of start_texts.size() fields, shown plainly.
    void (*plain)(const Fields& fields, char separator, Report& report);

    // One calculation as one JSON object (no line break) appended to `line`.
    // Throws LineError for fields that the window cannot hold.
    void (*json)(const Fields& fields, char separator, std::string& line);
};

} // namespace kestrane::cli
