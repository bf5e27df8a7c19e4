#pragma once
// Readable GoogleTest names for table rows: "0.125 -> 0.12" becomes
// "0p125_to_0p12", "-1/2" becomes "minus1_over_2", and the punctuation of a
// phrase parts its words: "left-out fields, then" becomes "left_out_fields_then".

#include <gtest/gtest.h>

#include "odds/error.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kestrane::test {

// CaseName("0.125 -> 0.12") -> "0p125_to_0p12"
// CaseName("-1/2") -> "minus1_over_2"
// CaseName("2,00 and +250") -> "2comma00_and_plus250"
// CaseName("batch: left-out fields; bad counts") -> "batch_left_out_fields_bad_counts"
// CaseName("kelly --bankroll 1000") -> "kelly_bankroll_1000"
// CaseName("1 >= 2") -> "1_x3E_x3D_2"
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

// Names each row of a parameterised suite after its `name` member, written as
// a test name already ("zero_held_to_1").
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Shows a row in a failure message by its label, the case as its table writes
// it ("where GetParam() = 0.125 -> 0.12"), instead of a dump of its bytes. A
// test file whose rows have a label brings it beside them:
//   using test::PrintTo;
// A row type's own PrintTo, where it has one, is taken first.
template <class Row>
    requires requires(const Row& row) { std::string_view(row.label); }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.label;
}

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

// The kind of the ErrorException that f throws, or nothing when it throws none.
//   ThrownKind([] { ValueOrThrow(ReadAmount("x", "the stake", '.')); }) -> ErrorKind::Input
template <class F>
std::optional<ErrorKind> ThrownKind(F&& f)
{
    try {
        f();
    } catch (const ErrorException& e) {
        return e.error().kind;
    }
    return std::nullopt;
}

} // namespace kestrane::test
