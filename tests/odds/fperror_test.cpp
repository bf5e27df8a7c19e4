#include "tests/support/case_name.h"

#include "odds/fperror.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace kestrane {
namespace {

using test::ErrorText;
using test::PrintTo;

struct OperationRow {
    const char* label;
    long double (*operation)(long double, long double);
    long double a;
    long double b;
    long double result;  // when error is empty
    std::string error;
};

class CheckedOperation : public testing::TestWithParam<OperationRow> {};

TEST_P(CheckedOperation, ResultOrMessage)
{
    const OperationRow& row = GetParam();
    long double result = 0;
    EXPECT_EQ(ErrorText([&] { result = row.operation(row.a, row.b); }), row.error);
    if (row.error.empty()) {
        EXPECT_EQ(result, row.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CheckedOperation,
    testing::Values(
        OperationRow{"1 / 4 -> 0.25", Div, 1, 4, 0.25L, ""},
        OperationRow{"0 / 5 -> 0", Div, 0, 5, 0, ""},
        OperationRow{"5 / 0 -> division by zero", Div, 5, 0, 0, kDivisionByZero},
        OperationRow{"-5 / 0 -> division by zero", Div, -5, 0, 0, kDivisionByZero},
        OperationRow{"0 / 0 -> invalid", Div, 0, 0, 0, kInvalidOperation},
        OperationRow{"max / 0.5 -> overflow", Div, LDBL_MAX, 0.5L, 0, kOverflow},
        OperationRow{"3 * 4 -> 12", Mul, 3, 4, 12, ""},
        OperationRow{"max * 2 -> overflow", Mul, LDBL_MAX, 2, 0, kOverflow},
        OperationRow{"1 + 2 -> 3", Add, 1, 2, 3, ""},
        OperationRow{"max + max -> overflow", Add, LDBL_MAX, LDBL_MAX, 0, kOverflow},
        OperationRow{"1 - 3 -> -2", Sub, 1, 3, -2, ""},
        OperationRow{"-max - max -> overflow", Sub, -LDBL_MAX, LDBL_MAX, 0, kOverflow},
        // A double's range is far below the extended one: no failure here.
        OperationRow{"1e300 * 1e300 -> 1e600", Mul, 1e300L, 1e300L, 1e300L * 1e300L, ""}),
    test::LabelName{});

TEST(CheckedOperation, ExtendedPrecisionKeepsBitsThatDoubleLoses)
{
    // 1 + 2^-60 has no double, but the extended sum keeps it.
    EXPECT_NE(Add(1, std::ldexp(1.0L, -60)), 1.0L);
}

TEST(ToDouble, RoundsToNearestDouble)
{
    EXPECT_EQ(ToDouble(1.5L), 1.5);
    EXPECT_EQ(ToDouble(1.0L + std::ldexp(1.0L, -60)), 1.0);
    EXPECT_EQ(ToDouble(2.0L / 3), 2.0 / 3);
}

TEST(ToDouble, ValueBeyondDoubleRangeOverflows)
{
    EXPECT_EQ(ErrorText([] { ToDouble(1e400L); }), kOverflow);
    EXPECT_EQ(ErrorText([] { ToDouble(-1e400L); }), kOverflow);
}

TEST(ToDouble, ValueBelowDoubleRangeBecomesZeroSilently)
{
    EXPECT_EQ(ToDouble(1e-400L), 0.0);
}

struct WholeRow {
    const char* label;
    long double x;
    std::int64_t whole;
    std::string error;
};

class RoundToWholeTest : public testing::TestWithParam<WholeRow> {};

TEST_P(RoundToWholeTest, NearestWithTiesToEven)
{
    const WholeRow& row = GetParam();
    std::int64_t whole = 0;
    EXPECT_EQ(ErrorText([&] { whole = RoundToWhole(row.x); }), row.error);
    if (row.error.empty()) {
        EXPECT_EQ(whole, row.whole);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundToWholeTest,
    testing::Values(WholeRow{"0.5 -> 0", 0.5L, 0, ""}, WholeRow{"1.5 -> 2", 1.5L, 2, ""},
                    WholeRow{"2.5 -> 2", 2.5L, 2, ""}, WholeRow{"3.5 -> 4", 3.5L, 4, ""},
                    WholeRow{"-2.5 -> -2", -2.5L, -2, ""}, WholeRow{"-0.5 -> 0", -0.5L, 0, ""},
                    WholeRow{"62.5 -> 62", 62.5L, 62, ""}, WholeRow{"187.5 -> 188", 187.5L, 188, ""},
                    WholeRow{"-112.5 -> -112", -112.5L, -112, ""},
                    WholeRow{"2.7 -> 3", 2.7L, 3, ""},
                    WholeRow{"-2^63 -> fits", -9223372036854775808.0L, INT64_MIN, ""},
                    WholeRow{"2^63 -> invalid", 9223372036854775808.0L, 0, kInvalidOperation},
                    WholeRow{"1e19 -> invalid", 1e19L, 0, kInvalidOperation},
                    WholeRow{"-1e19 -> invalid", -1e19L, 0, kInvalidOperation},
                    WholeRow{"NaN -> invalid", std::numeric_limits<long double>::quiet_NaN(), 0,
                             kInvalidOperation}),
    test::LabelName{});

class Fit32Test : public testing::TestWithParam<WholeRow> {};

TEST_P(Fit32Test, KeepsWhatFitsAndFailsBeyond)
{
    const WholeRow& row = GetParam();
    std::int32_t fitted = 0;
    EXPECT_EQ(ErrorText([&] { fitted = Fit32(static_cast<std::int64_t>(row.x)); }), row.error);
    if (row.error.empty()) {
        EXPECT_EQ(fitted, row.whole);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, Fit32Test,
    testing::Values(WholeRow{"-150 -> -150", -150.0L, -150, ""},
                    WholeRow{"2^31 - 1 -> fits", 2147483647.0L, INT32_MAX, ""},
                    WholeRow{"-2^31 -> fits", -2147483648.0L, INT32_MIN, ""},
                    WholeRow{"2^31 -> invalid", 2147483648.0L, 0, kInvalidOperation},
                    WholeRow{"-2^31 - 1 -> invalid", -2147483649.0L, 0, kInvalidOperation}),
    test::LabelName{});

TEST(WholeAndFracPart, FractionKeepsSignOfValue)
{
    EXPECT_EQ(WholePart(2.7L), 2.0L);
    EXPECT_EQ(WholePart(-2.5L), -2.0L);
    EXPECT_EQ(FracPart(-2.5L), -0.5L);
    EXPECT_EQ(FracPart(2.75L), 0.75L);
}

TEST(WholeAndFracPart, WholePartOfHugeValueNeverFails)
{
    EXPECT_EQ(WholePart(1e30L), 1e30L);
    EXPECT_EQ(FracPart(1e30L), 0.0L);
}

struct ErrorBoxRow {
    const char* label;
    std::string message;
    std::string text;
};

class ErrorBoxTextTest : public testing::TestWithParam<ErrorBoxRow> {};

TEST_P(ErrorBoxTextTest, FullStopRule)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(
        ErrorBoxRow{"division by zero", kDivisionByZero, "Floating point division by zero."},
        ErrorBoxRow{"invalid operation", kInvalidOperation, "Invalid floating point operation."},
        ErrorBoxRow{"overflow", kOverflow, "Floating point overflow."},
        ErrorBoxRow{"already a full stop", "Done.", "Done."},
        ErrorBoxRow{"empty", "", ""},
        ErrorBoxRow{"ends with hyphen code 45", "Range 1-", "Range 1-"},
        ErrorBoxRow{"ends with bang code 33", "Stop!", "Stop!"},
        ErrorBoxRow{"ends with slash code 47", "a/", "a/."},
        ErrorBoxRow{"ends with digit", "Error 5", "Error 5."},
        ErrorBoxRow{"ends with UTF8 byte", "Price \xC2\xA3", "Price \xC2\xA3."}),
    test::LabelName{});

TEST(ErrorBoxText, FailedDivisionShowsItsMessageWithFullStop)
{
    EXPECT_EQ(ErrorBoxText(ErrorText([] { Div(5, 0); })), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText(ErrorText([] { Div(0, 0); })), "Invalid floating point operation.");
}

} // namespace
} // namespace kestrane
