#pragma once
// What a plain command shows: results on standard output, one field per line;
// warnings and errors on standard error as their texts read.

#include <iosfwd>
#include <string_view>

namespace kestrane::cli {

class Report {
public:
    Report(std::ostream& out, std::ostream& err);

    // One result line: "EU Odds = 1.67", "Stake 1 = 200".
    void Line(std::string_view text);

    // An empty line between the results of two texts of one command.
    void Gap();

    // A warning or error as the window's box reads it; the carriage return that
    // starts its second line becomes a line break.
    //   Message("1/0 is an invalid value\rExample: 4/5 or 2/1") prints two lines
    void Message(std::string_view text);

    // 1 when a warning or error was shown, 0 otherwise.
    int Status() const;

private:
    std::ostream& out_;
    std::ostream& err_;
    bool shown_message_ = false;
};

} // namespace kestrane::cli
