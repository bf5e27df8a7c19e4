#pragma once
// Readable GoogleTest names for table rows: "0.125 -> 0.12" becomes
// "0p125_to_0p12", "-1/2" becomes "minus1_over_2".

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace kestrane::test {

inline std::string CaseName(std::string_view label)
{
    if (label.empty())
        return "empty";
    std::string name;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const auto c = static_cast<unsigned char>(label[i]);
        if (label.substr(i, 4) == " -> ") {
            name += "_to_";
            i += 3;
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += static_cast<char>(c);
        } else if (c == '-') {
            name += "minus";
        } else if (c == '+') {
            name += "plus";
        } else if (c == '.') {
            name += 'p';
        } else if (c == ',') {
            name += "comma";
        } else if (c == '/') {
            name += "_over_";
        } else if (c == ' ') {
            name += '_';
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "_x%02X_", c);
            name += hex;
        }
    }
    return name;
}

// Names each row of a parameterised suite after its `label` member.
struct LabelName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return CaseName(info.param.label);
    }
};

// The message of the exception that f throws, or "" when it throws none.
template <class F>
std::string ErrorText(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace kestrane::test
