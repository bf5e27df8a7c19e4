#include "tests/support/case_name.h"

#include "calculators/arbcalc/multiplier_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace kestrane {
namespace {

struct ValueRow {
    const char* name;
    const char* text;
    int value;
};

void PrintTo(const ValueRow& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class MultiplierValueTest : public testing::TestWithParam<ValueRow> {};

TEST_P(MultiplierValueTest, IsTheTextAsAWholeNumberOr1)
{
    EXPECT_EQ(MultiplierValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, MultiplierValueTest,
                         testing::Values(ValueRow{"plain", "250", 250},
                                         ValueRow{"zero_kept_until_left", "0", 0},
                                         ValueRow{"negative_kept_until_left", "-5", -5},
                                         ValueRow{"empty", "", 1},
                                         ValueRow{"lone_minus", "-", 1},
                                         ValueRow{"decimal", "2.5", 1}),
                         test::RowName());

struct StepRow {
    const char* name;
    const char* text;
    int steps;
    const char* stepped;
};

void PrintTo(const StepRow& row, std::ostream* out)
{
    *out << '"' << row.text << "\" stepped " << row.steps;
}

class MultiplierSteppedTest : public testing::TestWithParam<StepRow> {};

TEST_P(MultiplierSteppedTest, MovesWithinTheBounds)
{
    EXPECT_EQ(MultiplierStepped(GetParam().text, GetParam().steps), GetParam().stepped);
}

INSTANTIATE_TEST_SUITE_P(Steps, MultiplierSteppedTest,
                         testing::Values(StepRow{"up", "100", 1, "101"},
                                         StepRow{"down", "100", -1, "99"},
                                         StepRow{"up_at_the_top_stays", "99999", 1, "99999"},
                                         StepRow{"down_at_the_bottom_stays", "1", -1, "1"},
                                         StepRow{"up_from_empty_counts_from_1", "", 1, "2"},
                                         StepRow{"up_from_0", "0", 1, "1"},
                                         StepRow{"up_from_negative_held_to_1", "-50", 1, "1"},
                                         StepRow{"signed_text_rewritten", "+7", 1, "8"},
                                         StepRow{"page_up_near_the_top", "99995", 10, "99999"}),
                         test::RowName());

struct LeaveRow {
    const char* name;
    const char* text;
    const char* left;
};

void PrintTo(const LeaveRow& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class MultiplierLeftTest : public testing::TestWithParam<LeaveRow> {};

TEST_P(MultiplierLeftTest, WholeNumbersInBounds)
{
    EXPECT_EQ(MultiplierLeft(GetParam().text), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Texts, MultiplierLeftTest,
                         testing::Values(LeaveRow{"zero_to_1", "0", "1"},
                                         LeaveRow{"negative_to_1", "-20", "1"},
                                         LeaveRow{"above_to_99999", "123456", "99999"},
                                         LeaveRow{"within_bounds_kept", "100", "100"},
                                         LeaveRow{"signed_within_bounds_kept", "+5", "+5"},
                                         LeaveRow{"empty_stays_empty", "", ""},
                                         LeaveRow{"lone_minus_kept", "-", "-"},
                                         LeaveRow{"decimal_kept", "2.5", "2.5"},
                                         LeaveRow{"pasted_letters_kept", "abc", "abc"}),
                         test::RowName());

struct KeyRow {
    const char* name;
    char32_t key;
    char separator;
    bool passes;
};

void PrintTo(const KeyRow& row, std::ostream* out)
{
    *out << "key U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(row.key) << std::dec
         << ", separator '" << row.separator << '\'';
}

class MultiplierKeyFilterTest : public testing::TestWithParam<KeyRow> {};

TEST_P(MultiplierKeyFilterTest, PassesOrRefuses)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(MultiplierKeyFilter(row.key, row.separator), row.passes ? row.key : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MultiplierKeyFilterTest,
    testing::Values(KeyRow{"digit_0", '0', '.', true}, KeyRow{"digit_9", '9', '.', true},
                    KeyRow{"plus", '+', '.', true}, KeyRow{"minus", '-', '.', true},
                    KeyRow{"point_as_separator", '.', '.', true},
                    KeyRow{"comma_as_separator", ',', ',', true},
                    KeyRow{"comma_when_separator_is_point", ',', '.', false},
                    KeyRow{"point_when_separator_is_comma", '.', ',', false},
                    KeyRow{"backspace", 8, '.', true}, KeyRow{"ctrl_c", 3, '.', true},
                    KeyRow{"ctrl_v", 22, '.', true}, KeyRow{"ctrl_z", 26, '.', true},
                    KeyRow{"escape", 27, '.', true}, KeyRow{"enter", 13, '.', false},
                    KeyRow{"letter", 'a', '.', false}, KeyRow{"space", ' ', '.', false},
                    KeyRow{"slash", '/', '.', false}, KeyRow{"pound_sign", 0xA3, '.', false}),
    test::RowName());

} // namespace
} // namespace kestrane
