#pragma once
// The margin methods as the rows of a parameterised suite, each named, and
// shown in a failure, by its command-line name:
//   INSTANTIATE_TEST_SUITE_P(Methods, Suite, testing::ValuesIn(test::kAllMarginMethods), test::MethodName);
//   -> Methods/Suite.Case/shin ... where GetParam() = shin

#include "odds/margin/method.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kestrane {

// Beside the enum, where GoogleTest looks for it.
inline void PrintTo(MarginMethod method, std::ostream* out)
{
    *out << MarginMethodName(method);
}

namespace test {

inline constexpr MarginMethod kAllMarginMethods[] = {
    MarginMethod::Basic, MarginMethod::Additive,     MarginMethod::Power, MarginMethod::Shin, MarginMethod::OddsRatio,
    MarginMethod::Wpo,   MarginMethod::BalancedBook, MarginMethod::Jsd,   MarginMethod::Goto};

inline std::string MethodName(const testing::TestParamInfo<MarginMethod>& info)
{
    return std::string(MarginMethodName(info.param));
}

} // namespace test
} // namespace kestrane
