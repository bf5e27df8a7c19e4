#pragma once
// Readable GoogleTest names for table rows: "0.125 -> 0.12" becomes
// "0p125_to_0p12", "-1/2" becomes "minus1_over_2".

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>

namespace kestrane::test {

// CaseName("0.125 -> 0.12") -> "0p125_to_0p12"
// CaseName("-1/2") -> "minus1_over_2"
// CaseName("") -> "empty"
std::string CaseName(std::string_view label);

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
