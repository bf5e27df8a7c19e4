// The Lay and Hedge window's computation: what each button shows for the
// texts of its fields.

#include "tests/support/case_name.h"

#include "calculators/layhedge/layhedge_core.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::LabelName;
using test::PrintTo;

const std::vector<std::string> kLayCleared{"EditLayStake", "EditLiability", "EditIfBackWins", "EditIfLayWins",
                                           "EditKept"};

TEST(LayHedgeDocExamples, Lay)
{
    LayHedgeOutcome shown = LayWindowOutcome({"10", "8.8", "7.8", "0", 0}, '.');
    EXPECT_EQ(shown.outcome.cleared, kLayCleared);
    EXPECT_EQ(shown.outcome.writes, (std::vector<FieldWrite>{{"EditLayStake", "11.28"},
                                                             {"EditLiability", "76.70"},
                                                             {"EditIfBackWins", "1.30"},
                                                             {"EditIfLayWins", "1.28"}}));
    EXPECT_EQ(shown.colours, (std::vector<ColourWrite>{{"EditIfBackWins", FieldColour::LightGreen},
                                                       {"EditIfLayWins", FieldColour::LightGreen}}));
    EXPECT_EQ(shown.outcome.ending, Ending::Complete);
    EXPECT_FALSE(shown.refusal);

    shown = LayWindowOutcome({"10", "x", "7.8", "0", 0}, '.');
    EXPECT_EQ(shown.outcome.warnings,
              (std::vector<FieldWarning>{{"EditBackOdds", "x is an invalid value\rExample: +200 or -150"}}));
    EXPECT_TRUE(shown.outcome.writes.empty());
    EXPECT_EQ(shown.outcome.ending, Ending::NoResult);

    shown = LayWindowOutcome({"10", "3.0", "1.04", "5", 0}, '.');
    EXPECT_TRUE(shown.outcome.writes.empty());
    EXPECT_TRUE(shown.outcome.warnings.empty());
    EXPECT_EQ(shown.refusal, "the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000");
}

TEST(LayHedgeDocExamples, Hedge)
{
    const LayHedgeOutcome shown = HedgeWindowOutcome({0, "10", "8.8", "7.8", "0", false}, '.');
    EXPECT_EQ(shown.outcome.writes, (std::vector<FieldWrite>{{"EditHedgeStake", "11.28"},
                                                             {"EditHedgeLiability", "76.70"},
                                                             {"EditIfWins", "1.30"},
                                                             {"EditIfLoses", "1.28"}}));
    EXPECT_EQ(shown.colours, (std::vector<ColourWrite>{{"EditIfWins", FieldColour::LightGreen},
                                                       {"EditIfLoses", FieldColour::LightGreen}}));
}

struct ReadRow {
    const char* label;
    LayTexts texts;
    std::vector<FieldWarning> warnings;
    Ending ending;
};

class LayReadTest : public testing::TestWithParam<ReadRow> {};

TEST_P(LayReadTest, WarnsAboutFieldsThatDoNotRead)
{
    const LayHedgeOutcome shown = LayWindowOutcome(GetParam().texts, ',');
    EXPECT_EQ(shown.outcome.warnings, GetParam().warnings);
    EXPECT_EQ(shown.outcome.ending, GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LayReadTest,
    testing::Values(
        ReadRow{"comma separator", {"10,50", "4/6", "1,7", "2,5", 0}, {}, Ending::Complete},
        ReadRow{"an empty field, no warning about a text", {"10", "", "3,0", "0", 0}, {}, Ending::NoResult},
        ReadRow{"stake past the cent",
                {"10,005", "3,0", "3,0", "0", 0},
                {{"EditBackStake", "10,005 is not an amount in whole cents\rExample: 10 or 2.50"}},
                Ending::NoResult},
        ReadRow{"two fields at once",
                {"10", "3,0", "+-", "5%", 0},
                {{"EditLayOdds", "+- is an invalid value\rExample: +200 or -150"},
                 {"EditCommission", "5% is not a per cent with at most two decimals\rExample: 5 or 2.5"}},
                Ending::NoResult}),
    LabelName());

// What the window says when a field gives nothing to read: it names the
// field in the window's words, and offers the decimal price that a whole
// number under 100 most likely meant.
struct RefusalRow {
    const char* label;
    LayTexts texts;
    std::optional<std::string> refusal;
};

class LayRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(LayRefusalTest, NamesTheFieldThatGaveNothing)
{
    const LayHedgeOutcome shown = LayWindowOutcome(GetParam().texts, ',');
    EXPECT_EQ(shown.refusal, GetParam().refusal);
    EXPECT_EQ(shown.outcome.writes.empty(), GetParam().refusal.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LayRefusalTest,
    testing::Values(
        RefusalRow{"empty back odds", {"10", "", "3,0", "0", 0}, "Back odds is empty"},
        RefusalRow{"empty stake and commission", {"", "3,0", "3,0", "", 0},
                   "Back stake is empty\rCommission (%) is empty"},
        RefusalRow{"whole 5 offered as 5,0", {"10", "5", "5,5", "0", 0},
                   "Back odds \"5\": US odds run from +100 up and from -100 down; write 5,0 for EU odds"},
        RefusalRow{"whole 07 offered as 07,0", {"10", "8,8", "07", "0", 0},
                   "Lay odds \"07\": US odds run from +100 up and from -100 down; write 07,0 for EU odds"},
        RefusalRow{"minus 50 offered nothing", {"10", "-50", "5,5", "0", 0},
                   "Back odds \"-50\": US odds run from +100 up and from -100 down"},
        RefusalRow{"plus 1 offered nothing", {"10", "+1", "5,5", "0", 0},
                   "Back odds \"+1\": US odds run from +100 up and from -100 down"},
        RefusalRow{"US odds of 250 read", {"10", "+250", "3,6", "0", 0}, std::nullopt},
        RefusalRow{"a decimal 5,0 reads", {"10", "5,0", "5,5", "0", 0}, std::nullopt}),
    LabelName());

// A typed fraction is the fraction: 3 * (5/3) / 1.5 = 3.333..., where 3.33
// and 3.34 keep 0.33 alike, so the smaller; as its double 4/6 would give 3.34.
TEST(LayExactPrices, FractionTakenExactly)
{
    const LayHedgeOutcome shown = LayWindowOutcome({"3", "4/6", "1.5", "0", 0}, '.');
    EXPECT_EQ(shown.outcome.writes, (std::vector<FieldWrite>{{"EditLayStake", "3.33"},
                                                             {"EditLiability", "1.66"},
                                                             {"EditIfBackWins", "0.34"},
                                                             {"EditIfLayWins", "0.33"}}));
    const LayHedgeOutcome hedge = HedgeWindowOutcome({0, "10", "4/6", "1/2", "0", false}, '.');
    EXPECT_EQ(hedge.outcome.writes, (std::vector<FieldWrite>{{"EditHedgeStake", "11.11"},
                                                             {"EditHedgeLiability", "5.56"},
                                                             {"EditIfWins", "1.11"},
                                                             {"EditIfLoses", "1.11"}}));
}

TEST(HedgeRefusal, NamesTheEmptyField)
{
    EXPECT_EQ(HedgeWindowOutcome({0, "10", "", "7.8", "0", false}, '.').refusal, "Open odds is empty");
    EXPECT_EQ(HedgeWindowOutcome({1, "10", "8.8", "", "", true}, '.').refusal,
              "Current odds is empty\rCommission (%) is empty");
}

} // namespace
} // namespace kestrane
