// The quarter-line rule: worked examples of handicaps and totals, every line
// and margin against the two half-stake bets written out, and the line texts
// that are refused.

#include "tests/football/plainline.h"
#include "tests/support/case_name.h"

#include "odds/football/quarterline.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane::football {
namespace {

using test::PrintTo;

// Checks how a bet on a quarter-goal line settles and how such a line is read from text. Lines are
// held as whole quarters, so -0.75 is -3 and no rounding enters a settlement. Worked examples pin
// the handicap, over and under rules, a sweep then compares LineResult with the plain two-bet
// rule, and a mirror test ties over to under. The text rows cover both what is read and the exact
// message of what is refused.
struct OutcomeRow {
    const char* label;
    // One signature for the three rules, so a single table can hold them all; the wrappers below
    // adapt the real functions to it.
    LineOutcome (*rule)(int, int, int);
    int a, b, line_quarters;
    LineOutcome expected;
};

// The goals of the side that was backed come first, so a positive difference favours the bet.
LineOutcome Handicap(int goals_for, int goals_against, int line) { return HandicapResult(goals_for, goals_against, line); }
// A total does not care who scored, so the two scores are added before the rule sees them.
LineOutcome Over(int home, int away, int line) { return OverResult(home + away, line); }
LineOutcome Under(int home, int away, int line) { return UnderResult(home + away, line); }

class WorkedOutcome : public testing::TestWithParam<OutcomeRow> {};

TEST_P(WorkedOutcome, Settles)
{
    const OutcomeRow& row = GetParam();
    EXPECT_EQ(row.rule(row.a, row.b, row.line_quarters), row.expected);
}

// Take -0.75 won by one: the halves stand at -1 and -0.5, giving 4 - 4 = 0 (void) and 4 - 2 = 2
// (won), so half won. Over 2.25 with two goals is void at 2 and lost at 2.5, so half lost.
INSTANTIATE_TEST_SUITE_P(Lines, WorkedOutcome, testing::Values(
    OutcomeRow{"ah -0.25 on a draw half lost", Handicap, 1, 1, -1, LineOutcome::HalfLost},
    OutcomeRow{"ah +0.25 on a draw half won", Handicap, 0, 0, 1, LineOutcome::HalfWon},
    OutcomeRow{"ah -0.75 won by one half won", Handicap, 2, 1, -3, LineOutcome::HalfWon},
    OutcomeRow{"ah -0.75 won by two won", Handicap, 3, 1, -3, LineOutcome::Won},
    OutcomeRow{"ah +0.75 lost by one half lost", Handicap, 1, 2, 3, LineOutcome::HalfLost},
    OutcomeRow{"ah -1 won by one push", Handicap, 1, 0, -4, LineOutcome::Push},
    OutcomeRow{"ah 0 on a draw push", Handicap, 2, 2, 0, LineOutcome::Push},
    OutcomeRow{"ah -1.5 won by one lost", Handicap, 1, 0, -6, LineOutcome::Lost},
    OutcomeRow{"ah +1.5 lost by one won", Handicap, 0, 1, 6, LineOutcome::Won},
    OutcomeRow{"ah -1.25 won by one half lost", Handicap, 2, 1, -5, LineOutcome::HalfLost},
    OutcomeRow{"over 2.25 with two goals half lost", Over, 1, 1, 9, LineOutcome::HalfLost},
    OutcomeRow{"under 2.25 with two goals half won", Under, 1, 1, 9, LineOutcome::HalfWon},
    OutcomeRow{"over 2.5 with three goals won", Over, 3, 0, 10, LineOutcome::Won},
    OutcomeRow{"over 2.75 with three goals half won", Over, 2, 1, 11, LineOutcome::HalfWon},
    OutcomeRow{"under 2.75 with three goals half lost", Under, 2, 1, 11, LineOutcome::HalfLost},
    OutcomeRow{"under 3 with three goals push", Under, 3, 0, 12, LineOutcome::Push},
    OutcomeRow{"over 0.5 with none lost", Over, 0, 0, 2, LineOutcome::Lost}),
    test::LabelName());

// Every line from -10 to +10 goals and every margin from -12 to +12, against
// the rule written as two bets of half the stake, each settled on its own.
TEST(QuarterLine, EqualsTwoHalfStakeBets)
{
    // Covers 81 lines by 25 margins. The assertion ends the test at the first mismatch, so a
    // broken rule reports one pair instead of hundreds.
    for (int line = -40; line <= 40; ++line)
        for (int margin = -12; margin <= 12; ++margin)
            ASSERT_EQ(LineResult(margin, line), test::PlainOutcome(margin, line))
                << "margin " << margin << " line " << line / 4.0;
}

// Over and under the same line are the two sides of one bet: what one wins, the other loses.
TEST(QuarterLine, OverAndUnderMirror)
{
    for (int line = 0; line <= 40; ++line)
        for (int total = 0; total <= 12; ++total) {
            const LineOutcome over = OverResult(total, line);
            const LineOutcome under = UnderResult(total, line);
            // Relies on the numeric order of LineOutcome: opposite results must add up to 4, and a
            // push on both sides makes Push 2. Reordering the enumerators can break this test
            // while the settlement is still right.
            EXPECT_EQ(static_cast<int>(over) + static_cast<int>(under), 4) << total << " goals, line " << line / 4.0;
        }
}

struct TextRow {
    const char* label;
    const char* text;
    int quarters;        // when read
    const char* message; // when refused
};

class LineText : public testing::TestWithParam<TextRow> {};

TEST_P(LineText, Reads)
{
    const TextRow& row = GetParam();
    // The second argument is the name that opens the error message, as the expected texts show.
    const Result<int> read = ReadLineQuarters(row.text, "ah");
    // A row with a message expects a refusal; its quarters are then ignored.
    if (row.message) {
        // The value is streamed when the assertion fails, which is when there is one to read.
        ASSERT_FALSE(read.ok()) << *read;
        EXPECT_EQ(read.error().message, row.message);
        EXPECT_EQ(read.error().kind, ErrorKind::Input);
    } else {
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, row.quarters);
    }
}

// Digits past the hundredths must be zeros: 1.500 reads as 6 quarters, while 0.251 is refused and
// not rounded to 0.25. The twenty-digit number must get the same range message as 1001, so
// overflow may not turn it into a small value or into "not a number".
INSTANTIATE_TEST_SUITE_P(Texts, LineText, testing::Values(
    TextRow{"minus 0.75", "-0.75", -3, nullptr},
    TextRow{"2.25", "2.25", 9, nullptr},
    TextRow{"plus 1", "+1", 4, nullptr},
    TextRow{"point 25 without a zero", ".25", 1, nullptr},
    TextRow{"comma as the point", "-0,25", -1, nullptr},
    TextRow{"trailing zeros", "1.500", 6, nullptr},
    TextRow{"zero", "0", 0, nullptr},
    TextRow{"not a quarter", "0.3", 0, "ah \"0.3\" is not a multiple of 0.25"},
    TextRow{"a digit past the hundredths", "0.251", 0, "ah \"0.251\" is not a multiple of 0.25"},
    TextRow{"not a number", "x", 0, "ah \"x\" is not a number"},
    TextRow{"empty", "", 0, "ah \"\" is not a number"},
    TextRow{"sign alone", "-", 0, "ah \"-\" is not a number"},
    TextRow{"point alone", ".", 0, "ah \".\" is not a number"},
    TextRow{"blank inside", "1 .5", 0, "ah \"1 .5\" is not a number"},
    TextRow{"too many goals", "1001", 0, "ah \"1001\" is beyond 1000 goals"},
    TextRow{"a huge number", "99999999999999999999", 0, "ah \"99999999999999999999\" is beyond 1000 goals"}),
    test::LabelName());

} // namespace
} // namespace kestrane::football
