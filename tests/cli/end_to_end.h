#pragma once
// One run of kestrane-calc as a table row: its arguments and input, and what
// it must print on each stream and the status it must exit with.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrane::test {

struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string input;                 // standard input
    std::optional<std::string> out;    // standard output; not checked when absent
    std::optional<std::string> err;    // standard error; not checked when absent
    int status;
};

inline std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.label;
}

// Every table of runs is one instantiation of this suite.
class EndToEnd : public testing::TestWithParam<Case> {};

// A stream on which nothing may be printed.
inline const std::string kNothing;

} // namespace kestrane::test
