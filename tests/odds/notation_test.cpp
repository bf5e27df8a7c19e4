#include "tests/support/case_name.h"

#include "odds/notation.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::PrintTo;

struct NotationRow {
    const char* label;
    const char* text;
    Notation notation;
};

class NotationOfTest : public testing::TestWithParam<NotationRow> {};

TEST_P(NotationOfTest, FirstMatchingRuleDecides)
{
    EXPECT_EQ(NotationOf(GetParam().text), GetParam().notation);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NotationOfTest,
    testing::Values(NotationRow{"4/6 -> UK", "4/6", Notation::UK},
                    // The slash wins over a decimal mark.
                    NotationRow{"1.5/2 -> UK", "1.5/2", Notation::UK},
                    NotationRow{"/ -> UK", "/", Notation::UK},
                    NotationRow{"1.45 -> EU", "1.45", Notation::EU},
                    NotationRow{"2,00 -> EU", "2,00", Notation::EU},
                    NotationRow{"+200 -> US", "+200", Notation::US},
                    NotationRow{"1e2 -> US", "1e2", Notation::US},
                    NotationRow{"abc -> US", "abc", Notation::US}),
    test::LabelName{});

struct TypedRow {
    const char* label;
    const char* text;
    Notation notation;
    char separator;
    bool reads;
    TypedPrice price;
};

class ReadTypedTest : public testing::TestWithParam<TypedRow> {};

TEST_P(ReadTypedTest, ReadsItsNotationOnly)
{
    const TypedRow& row = GetParam();
    const auto price = ReadTyped(row.text, row.notation, row.separator);
    ASSERT_EQ(price.has_value(), row.reads);
    if (!price)
        return;
    EXPECT_EQ(price->uk, row.price.uk);
    EXPECT_EQ(price->eu, row.price.eu);
    EXPECT_EQ(price->us, row.price.us);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTypedTest,
    testing::Values(
        // A fraction stays as typed: reducing it is the caller's business.
        TypedRow{"fraction unreduced", "4/6", Notation::UK, '.', true, {{4, 6}, 0, 0}},
        TypedRow{"fraction with zero denominator", "1/0", Notation::UK, '.', true, {{1, 0}, 0, 0}},
        TypedRow{"fraction with signs and leading blanks", " -3/ +2", Notation::UK, '.', true, {{-3, 2}, 0, 0}},
        TypedRow{"second slash", "1/2/3", Notation::UK, '.', false, {}},
        TypedRow{"decimal numerator", "1.5/2", Notation::UK, '.', false, {}},
        TypedRow{"empty denominator", "5/", Notation::UK, '.', false, {}},
        TypedRow{"decimal comma", "2,00", Notation::EU, '.', true, {{}, 2.0, 0}},
        TypedRow{"decimal with the user separator", "1'5", Notation::EU, '\'', true, {{}, 1.5, 0}},
        TypedRow{"two decimal marks", "1.2.3", Notation::EU, '.', false, {}},
        TypedRow{"moneyline", "-150", Notation::US, '.', true, {{}, 0, -150}},
        TypedRow{"lowest moneyline", "-2147483648", Notation::US, '.', true, {{}, 0, INT32_MIN}},
        TypedRow{"moneyline beyond 32 bits", "2147483648", Notation::US, '.', false, {}},
        TypedRow{"moneyline with trailing blank", "200 ", Notation::US, '.', false, {}}),
    test::LabelName{});

TEST(ExampleOf, PicksTheLineOfTheNotation)
{
    const NotationExamples examples{"uk line", "eu line", "us line"};
    EXPECT_EQ(ExampleOf(Notation::UK, examples), "uk line");
    EXPECT_EQ(ExampleOf(Notation::EU, examples), "eu line");
    EXPECT_EQ(ExampleOf(Notation::US, examples), "us line");
}

TEST(InvalidValueWarning, TextThenExampleOnSecondLine)
{
    EXPECT_EQ(InvalidValueWarning("1/0", "Example: 4/5 or 2/1"),
              "1/0 is an invalid value\rExample: 4/5 or 2/1");
    EXPECT_EQ(InvalidValueWarning("", "Example: +200 or -150"),
              " is an invalid value\rExample: +200 or -150");
}

TEST(AppendInvalidValueWarning, AfterWhatTheMessageHolds)
{
    std::string out = "Price 1: ";
    AppendInvalidValueWarning(out, "x", "Example: +200 or -150");
    EXPECT_EQ(out, "Price 1: x is an invalid value\rExample: +200 or -150");
}

} // namespace
} // namespace kestrane
