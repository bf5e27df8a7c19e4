#include "tests/support/case_name.h"

#include "odds/parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace kestrane {
namespace {

using namespace std::string_literals;
using test::PrintTo;

// head, then `zeros` zero digits, then tail: the long texts a paste can bring.
std::string WithZeros(const char* head, std::size_t zeros, const char* tail)
{
    std::string text = head;
    text.append(zeros, '0');
    text += tail;
    return text;
}

struct IntegerRow {
    const char* label;
    std::string text;
    std::int32_t value;
};

class ParseIntegerReads : public testing::TestWithParam<IntegerRow> {};

TEST_P(ParseIntegerReads, Value)
{
    EXPECT_EQ(*ParseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseIntegerReads,
    testing::Values(IntegerRow{"12", "12", 12}, IntegerRow{"leading blank 12", " 12", 12},
                    IntegerRow{"many leading blanks", "    7", 7},
                    IntegerRow{"+5", "+5", 5}, IntegerRow{"+007", "+007", 7},
                    IntegerRow{"-0", "-0", 0}, IntegerRow{"-150", "-150", -150},
                    IntegerRow{"2147483647", "2147483647", INT32_MAX},
                    IntegerRow{"-2147483648", "-2147483648", INT32_MIN},
                    IntegerRow{"blank then sign", "  -3", -3},
                    IntegerRow{"thousands of leading zeros", WithZeros("", 5000, "42"), 42}),
    test::LabelName{});

struct RejectedRow {
    const char* label;
    std::string text;
};

class ParseIntegerRejects : public testing::TestWithParam<RejectedRow> {};

// The whole text, a NUL it holds too.
TEST_P(ParseIntegerRejects, WithMessageNamingTheText)
{
    EXPECT_EQ(ParseInteger(GetParam().text).error(),
              (Error{ErrorKind::Input, "'" + GetParam().text + "' is not a valid integer value"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseIntegerRejects,
    testing::Values(RejectedRow{"empty", ""}, RejectedRow{"blanks only", "   "},
                    RejectedRow{"lone minus", "-"}, RejectedRow{"lone plus", "+"},
                    RejectedRow{"trailing blank", "12 "}, RejectedRow{"inner blank", "1 2"},
                    RejectedRow{"blank after sign", "- 5"}, RejectedRow{"two signs", "+-5"},
                    RejectedRow{"decimal mark", "1.0"}, RejectedRow{"comma", "1,0"},
                    RejectedRow{"letter", "12a"}, RejectedRow{"hex", "0x10"},
                    RejectedRow{"exponent", "1e2"}, RejectedRow{"leading tab", "\t12"},
                    RejectedRow{"2147483648", "2147483648"},
                    RejectedRow{"-2147483649", "-2147483649"},
                    RejectedRow{"int64 max", "9223372036854775807"},
                    RejectedRow{"thousands of digits", std::string(5000, '9')},
                    RejectedRow{"NUL inside", "12\0"s "3"},
                    RejectedRow{"non-ASCII digit", "\xD9\xA3"}),  // Arabic-Indic three
    test::LabelName{});

struct DecimalRow {
    const char* label;
    std::string text;
    char separator;
    double value;
};

class ParseDecimalReads : public testing::TestWithParam<DecimalRow> {};

TEST_P(ParseDecimalReads, NearestDouble)
{
    const DecimalRow& row = GetParam();
    EXPECT_EQ(*ParseDecimal(row.text, row.separator), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseDecimalReads,
    testing::Values(
        DecimalRow{"1.50", "1.50", '.', 1.5}, DecimalRow{"1,50", "1,50", '.', 1.5},
        DecimalRow{"1.50 with comma separator", "1.50", ',', 1.5},
        DecimalRow{"1,50 with comma separator", "1,50", ',', 1.5},
        DecimalRow{"third separator", "1;50", ';', 1.5},
        DecimalRow{"lone point", ".", '.', 0}, DecimalRow{"lone comma", ",", '.', 0},
        DecimalRow{"minus point", "-.", '.', 0},
        DecimalRow{"blanks around -2.5", " -2.5 ", '.', -2.5},
        DecimalRow{"+1.5", "+1.5", '.', 1.5}, DecimalRow{"point 5", ".5", '.', 0.5},
        DecimalRow{"5 point", "5.", '.', 5}, DecimalRow{"007", "007", '.', 7},
        DecimalRow{"1e2", "1e2", '.', 100}, DecimalRow{"1E2", "1E2", '.', 100},
        DecimalRow{"1e+2", "1e+2", '.', 100}, DecimalRow{"1e-2", "1e-2", '.', 0.01},
        DecimalRow{"1E", "1E", '.', 1}, DecimalRow{"1e+", "1e+", '.', 1},
        DecimalRow{"1.45", "1.45", '.', 1.45}, DecimalRow{"0.1", "0.1", '.', 0.1},
        DecimalRow{"exponent leading zeros", "1e0000000002", '.', 100},
        DecimalRow{"largest double", "1.7976931348623157e308", '.', DBL_MAX},
        DecimalRow{"smallest denormal", "4.9e-324", '.', 4.9e-324},
        DecimalRow{"below range -> 0", "1e-400", '.', 0},
        DecimalRow{"far below range -> 0", "1e-4999", '.', 0},
        DecimalRow{"long mantissa", WithZeros("1", 400, "e-400"), '.', 1},
        DecimalRow{"long fraction", WithZeros("0.", 3000, "5e3001"), '.', 5},
        DecimalRow{"tie between doubles", "9007199254740993", '.', 9007199254740992.0},
        // Around the ends of the short texts that are read without the C library.
        DecimalRow{"2^53", "9007199254740992", '.', 9007199254740992.0},
        DecimalRow{"2^53 + 2", "9007199254740994", '.', 9007199254740994.0},
        DecimalRow{"1e22", "1e22", '.', 1e22}, DecimalRow{"1e23", "1e23", '.', 1e23},
        DecimalRow{"1e-22", "1e-22", '.', 1e-22}, DecimalRow{"1e-23", "1e-23", '.', 1e-23},
        DecimalRow{"0.1e-22", "0.1e-22", '.', 1e-23},
        DecimalRow{"19 digits", "1234567890.123456789", '.', 1234567890.123456789},
        DecimalRow{"20 digits", "12345678901.23456789", '.', 12345678901.23456789},
        DecimalRow{"trailing zeros", "2.000000000000000000000000", '.', 2},
        DecimalRow{"leading zeros", "0000000000000000000000001.5", '.', 1.5}),
    test::LabelName{});

class ParseDecimalRejects : public testing::TestWithParam<RejectedRow> {};

// The whole text, a NUL it holds too.
TEST_P(ParseDecimalRejects, WithMessageNamingTheText)
{
    EXPECT_EQ(ParseDecimal(GetParam().text, '.').error(),
              (Error{ErrorKind::Input, "'" + GetParam().text + "' is not a valid floating point value"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseDecimalRejects,
    testing::Values(RejectedRow{"empty", ""}, RejectedRow{"blanks only", "   "},
                    RejectedRow{"lone plus", "+"}, RejectedRow{"lone minus", "-"},
                    RejectedRow{"second mark", "1.5.0"},
                    RejectedRow{"thousands separator", "1,000.5"},
                    RejectedRow{"letter", "1.0a"}, RejectedRow{"two exponents", "1e2e3"},
                    RejectedRow{"fraction exponent", "1e2.5"},
                    RejectedRow{"blank before exponent", "1 e2"},
                    RejectedRow{"exponent only", "e5"}, RejectedRow{"two signs", "--1"},
                    RejectedRow{"two exponent signs", "1E+-2"},
                    RejectedRow{"leading tab", "\t1"}, RejectedRow{"trailing tab", "1\t"},
                    RejectedRow{"NUL inside", "1.5\0"s},
                    RejectedRow{"pound sign", "1.5\xC2\xA3"},
                    RejectedRow{"infinity word", "inf"}, RejectedRow{"nan word", "nan"},
                    RejectedRow{"hex float", "0x1p3"},
                    RejectedRow{"1e400 beyond range", "1e400"},
                    RejectedRow{"-1e400 beyond range", "-1e400"},
                    RejectedRow{"1e4999 beyond range", "1e4999"},
                    // Exponent digits stop at 500; what is left makes the text invalid.
                    RejectedRow{"1e5000 leftover digit", "1e5000"},
                    RejectedRow{"tiny with leftover digit", "1e-5000"}),
    test::LabelName{});

TEST(ParseDecimal, OtherSeparatorsAreNotTakenForTheGivenOne)
{
    EXPECT_EQ(ParseDecimal("1;5", '.').error().message, "'1;5' is not a valid floating point value");
}

struct SeparatorRow {
    const char* label;
    char c;
    bool usable;
};

class UsableSeparatorTest : public testing::TestWithParam<SeparatorRow> {};

TEST_P(UsableSeparatorTest, NoOtherRoleInAPrice)
{
    EXPECT_EQ(UsableSeparator(GetParam().c), GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UsableSeparatorTest,
    testing::Values(SeparatorRow{"point", '.', true}, SeparatorRow{"comma", ',', true},
                    SeparatorRow{"apostrophe", '\'', true}, SeparatorRow{"semicolon", ';', true},
                    SeparatorRow{"digit", '7', false}, SeparatorRow{"exponent letter", 'e', false},
                    SeparatorRow{"capital letter", 'E', false}, SeparatorRow{"space", ' ', false},
                    SeparatorRow{"plus", '+', false}, SeparatorRow{"minus", '-', false},
                    SeparatorRow{"slash", '/', false}, SeparatorRow{"control character", '\t', false},
                    SeparatorRow{"delete", '\x7f', false}, SeparatorRow{"byte above ASCII", '\xb7', false}),
    test::LabelName{});

TEST(ParseDecimal, ReadingIgnoresTheProgramLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma-separator locale installed";
    const Result<double> value = ParseDecimal("1.25", '.');
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(*value, 1.25);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// The quick path for short texts (digits that fit 2^53 and a power of ten
// within 10^22) against the C library on the same seeded texts: every digit
// count and exponent the quick path takes, and some just beyond it.
TEST(ParseDecimal, QuickPathEqualsTheCLibraryOnSeededTexts)
{
    std::mt19937_64 random(20270104);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        const std::size_t point = random() % (mantissa.size() + 1);
        const int exponent = static_cast<int>(random() % 61) - 30;
        const std::string text = (random() % 2 ? "-" : "") + mantissa.substr(0, point) + "." + mantissa.substr(point)
                                 + "e" + std::to_string(exponent);
        const Result<double> got = ParseDecimal(text, '.');
        ASSERT_TRUE(got) << text;
        const double plain = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(plain)) << text;
    }
}

} // namespace
} // namespace kestrane
