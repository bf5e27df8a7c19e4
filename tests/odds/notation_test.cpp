#include "tests/support/case_name.h"

#include "odds/notation.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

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

TEST(InvalidValueWarning, TextThenExampleOnSecondLine)
{
    EXPECT_EQ(InvalidValueWarning("1/0", "Example: 4/5 or 2/1"),
              "1/0 is an invalid value\rExample: 4/5 or 2/1");
    EXPECT_EQ(InvalidValueWarning("", "Example: +200 or -150"),
              " is an invalid value\rExample: +200 or -150");
}

} // namespace
} // namespace kestrane
