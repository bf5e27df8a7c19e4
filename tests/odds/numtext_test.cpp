#include "tests/support/case_name.h"

#include "odds/numtext.h"
#include "odds/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kestrane {
namespace {

using test::PrintTo;

struct TextRow {
    const char* label;
    long double x;
    std::string text;  // with separator '.'
};

// The same text with another decimal separator in place of '.'.
std::string WithSeparator(std::string text, char separator)
{
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

class GeneralTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(GeneralTextTest, FifteenDigits)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(GeneralText(row.x, '.'), row.text);
    EXPECT_EQ(GeneralText(row.x, ','), WithSeparator(row.text, ','));
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralTextTest,
    testing::Values(
        TextRow{"1.5 -> 1.5", 1.5, "1.5"}, TextRow{"100 -> 100", 100, "100"},
        TextRow{"0.1+0.2 -> 0.3", 0.1 + 0.2, "0.3"},
        TextRow{"1/3 -> 0.333333333333333", 1.0 / 3, "0.333333333333333"},
        TextRow{"2/3 -> 0.666666666666667", 2.0 / 3, "0.666666666666667"},
        TextRow{"-2.5 -> -2.5", -2.5, "-2.5"}, TextRow{"0.0001 -> 0.0001", 0.0001, "0.0001"},
        TextRow{"0.00001234 -> 1.234E-5", 0.00001234, "1.234E-5"},
        TextRow{"0.00009999 -> 9.999E-5", 0.00009999, "9.999E-5"},
        TextRow{"1e15 -> 1E15", 1e15, "1E15"},
        TextRow{"999999999999999.9 -> 1E15", 999999999999999.9, "1E15"},
        TextRow{"1e15/3 rounded -> 333333333333333", RoundToCents(1e15 / 3), "333333333333333"},
        TextRow{"0 -> 0", 0.0, "0"}, TextRow{"-0 -> 0", -0.0, "0"},
        TextRow{"123456789012345 -> 123456789012345", 123456789012345.0, "123456789012345"},
        TextRow{"-1.5e20 -> -1.5E20", -1.5e20, "-1.5E20"},
        TextRow{"21474837.47 -> 21474837.47", 21474837.47, "21474837.47"},
        TextRow{"123.46 -> 123.46", 123.46000000000001, "123.46"},
        TextRow{"1.0000000465661287 -> 1.00000004656613", 1.0000000465661287,
                "1.00000004656613"},
        TextRow{"1e-300 -> 1E-300", 1e-300, "1E-300"}),
    test::LabelName{});

class ThreeDigitTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(ThreeDigitTextTest, ThreeSignificantDigits)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(ThreeDigitText(row.x, '.'), row.text);
    EXPECT_EQ(ThreeDigitText(row.x, ','), WithSeparator(row.text, ','));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ThreeDigitTextTest,
    testing::Values(TextRow{"1.6667 -> 1.67", 1.6667, "1.67"},
                    TextRow{"1+100/110 -> 1.91", 1 + 100.0 / 110, "1.91"},
                    TextRow{"11 -> 11", 11, "11"}, TextRow{"2.5 -> 2.5", 2.5, "2.5"},
                    TextRow{"2 -> 2", 2, "2"}, TextRow{"101 -> 101", 101, "101"},
                    TextRow{"999.5 -> 1E3", 999.5, "1E3"}, TextRow{"1000 -> 1E3", 1000, "1E3"},
                    TextRow{"1234.5 -> 1.23E3", 1234.5, "1.23E3"},
                    TextRow{"10000.99 -> 1E4", 10000.99, "1E4"},
                    TextRow{"1.125 -> 1.13", 1.125, "1.13"},
                    // The double nearest 1.005 lies below it.
                    TextRow{"1.005 -> 1", 1.005, "1"},
                    TextRow{"0.00012345 -> 0.000123", 0.00012345, "0.000123"},
                    TextRow{"0.000012345 -> 1.23E-5", 0.000012345, "1.23E-5"},
                    TextRow{"-1.125 -> -1.13", -1.125, "-1.13"},
                    TextRow{"0.9995 -> 1", 0.9995, "1"}, TextRow{"-0 -> 0", -0.0, "0"},
                    // Exact ties at the eighteenth digit go to the even one
                    // before the three digits are kept: ...99|5 up, ...98|5 down.
                    TextRow{"123499999999999999.5 -> 1.24E17", 123499999999999999.5L, "1.24E17"},
                    TextRow{"123499999999999998.5 -> 1.23E17", 123499999999999998.5L, "1.23E17"}),
    test::LabelName{});

TEST(GeneralText, AnyCharacterServesAsSeparator)
{
    EXPECT_EQ(GeneralText(0.00012, ';'), "0;00012");
    EXPECT_EQ(GeneralText(1.234e-5, ';'), "1;234E-5");
}

TEST(GeneralText, NonFiniteValueGivesTextInsteadOfCrashing)
{
    EXPECT_EQ(GeneralText(std::numeric_limits<long double>::infinity(), '.'), "INF");
    EXPECT_EQ(GeneralText(-std::numeric_limits<long double>::infinity(), '.'), "-INF");
    EXPECT_EQ(ThreeDigitText(std::numeric_limits<long double>::quiet_NaN(), '.'), "NAN");
}

struct IntegerRow {
    const char* label;
    std::int64_t n;
    std::string text;
};

class IntegerTextTest : public testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerTextTest, PlainDecimalDigits)
{
    EXPECT_EQ(IntegerText(GetParam().n), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerTextTest,
    testing::Values(IntegerRow{"-150 -> -150", -150, "-150"}, IntegerRow{"0 -> 0", 0, "0"},
                    IntegerRow{"250 -> 250", 250, "250"},
                    IntegerRow{"1000000 -> 1000000", 1000000, "1000000"},
                    IntegerRow{"int32 min", INT32_MIN, "-2147483648"},
                    IntegerRow{"int64 min", INT64_MIN, "-9223372036854775808"},
                    IntegerRow{"int64 max", INT64_MAX, "9223372036854775807"}),
    test::LabelName{});

} // namespace
} // namespace kestrane
