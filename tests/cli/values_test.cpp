// The values form's figures from what the windows show: a shown text read
// back as the number it shows, and whole cents as the amount they are, in
// the shortest text that reads back.

#include "cli/shortest.h"
#include "cli/values.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kestrane::cli {
namespace {

// A text as a window shows it, with the decimal separator in use; a `value` of nullopt means the
// text must be refused as a number.
struct ShownCase {
    const char* label;
    const char* text;
    char separator;
    std::optional<double> value;
};

std::ostream& operator<<(std::ostream& out, const ShownCase& c)
{
    return out << c.label;
}

// The whole text has to be a number: "1.5x" does not pass as 1.5, and "Infinity" is refused
// although the C library's strtod would read it.
const ShownCase kShown[] = {
    {"two decimals under a comma", "264,71", ',', 264.71},
    {"two decimals under a point", "264.71", '.', 264.71},
    {"a moneyline's plus", "+200", '.', 200},
    {"a negative amount", "-15.03", '.', -15.03},
    {"an empty field", "", '.', std::nullopt},
    {"a sign alone", "+", '.', std::nullopt},
    {"the error box's word", "Infinity", '.', std::nullopt},
    {"a fraction is no number", "11 / 9", '.', std::nullopt},
    {"text after the number", "1.5x", '.', std::nullopt},
};

class Shown : public testing::TestWithParam<ShownCase> {};

TEST_P(Shown, ReadsBackTheNumberShown)
{
    const ShownCase& c = GetParam();
    // Compared exactly, with no tolerance: the number read must be the very double that the
    // literal in the table stands for.
    EXPECT_EQ(ShownNumber(c.text, c.separator), c.value);
}

INSTANTIATE_TEST_SUITE_P(Texts, Shown, testing::ValuesIn(kShown), test::LabelName());

struct CentsCase {
    const char* label;
    long long cents;
    const char* text; // as the values form writes it
};

std::ostream& operator<<(std::ostream& out, const CentsCase& c)
{
    return out << c.label;
}

// 1230 cents give 12.3, with no zero to fill the second place. The last amount is beyond 32 bits
// and needs twelve digits, so a narrower integer or a rounded text would show.
const CentsCase kCents[] = {
    {"a whole amount", 10000, "100"},
    {"ten cents", 1230, "12.3"},
    {"one cent", 1, "0.01"},
    {"a loss of five cents", -5, "-0.05"},
    {"a billion and a cent", 100000000001, "1000000000.01"},
};

class Cents : public testing::TestWithParam<CentsCase> {};

TEST_P(Cents, ShortestTextIsTheAmount)
{
    const CentsCase& c = GetParam();
    std::string text;
    AppendShortest(text, CentsValue(static_cast<std::int64_t>(c.cents)), '.');
    EXPECT_EQ(text, c.text);
    // The same amount through the GMP overload. It goes by way of decimal text because mpz_class
    // has no constructor from long long.
    std::string big;
    AppendShortest(big, CentsValue(mpz_class(std::to_string(c.cents))), '.');
    EXPECT_EQ(big, c.text) << "as a GMP integer";
}

INSTANTIATE_TEST_SUITE_P(Amounts, Cents, testing::ValuesIn(kCents), test::LabelName());

// Each call appends to the same text, after the space added in its argument, so one comparison
// covers all six. NaN and infinity come out as null like a missing value, and 2.0 / 3 takes
// sixteen digits to read back as the same double.
TEST(Shortest, NoValueIsNullAndTheSeparatorIsTheSheets)
{
    std::string text;
    AppendShortest(text, std::nullopt, '.');
    AppendShortest(text += ' ', std::numeric_limits<double>::quiet_NaN(), '.');
    AppendShortest(text += ' ', std::numeric_limits<double>::infinity(), '.');
    AppendShortest(text += ' ', 0.1, ',');
    AppendShortest(text += ' ', 2.0 / 3, '.');
    AppendShortest(text += ' ', 1e22, '.');
    EXPECT_EQ(text, "null null null 0,1 0.6666666666666666 1e+22");
}

} // namespace
} // namespace kestrane::cli
