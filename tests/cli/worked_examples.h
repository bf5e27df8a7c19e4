#pragma once
// The worked examples of each calculator, run two ways: through
// `kestrane-calc batch` and through the window-free functions that the
// windows call, the way the window's handler calls them. Both must give the
// documented result.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrane::test {

using Json = nlohmann::json;
using Fields = std::vector<std::string>;

struct Example {
    std::string label;
    const char* command;
    Fields fields;                 // the batch line: the field texts in window order
    Json expected;                 // the documented outcome, as the batch line's object
    Json (*window)(const Fields&); // the window's handler, with '.' as separator
};

// Names a failing example by its batch line.
inline void PrintTo(const Example& example, std::ostream* out)
{
    *out << example.command << ' ' << Json(example.fields).dump();
}

// Each calculator's examples are one instantiation of this suite.
class WorkedExample : public testing::TestWithParam<Example> {};

inline Json OptionalText(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

// The warning EditToDec gives for a rejected text.
std::string EntryWarning(const std::string& text, const char* example);

} // namespace kestrane::test
