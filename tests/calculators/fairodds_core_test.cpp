// The Fair Odds window's computation: the fair odds in each notation, the
// field names, and what "Remove Margin" writes, empties and warns of.
// tests/cli/fairodds_agreement_test.cpp compares its figures with kestrane-calc.

#include "tests/support/case_name.h"

#include "calculators/fairodds/fairodds_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrane {
namespace {

using test::LabelName;
using test::PrintTo;

struct NotationRow {
    const char* label;
    double odds;
    FairNotation notation;
    char separator;
    const char* text;
};

class FairOddsTextTest : public testing::TestWithParam<NotationRow> {};

TEST_P(FairOddsTextTest, AsTheCommandsShowIt)
{
    const NotationRow& row = GetParam();
    EXPECT_EQ(FairOddsText(row.odds, row.notation, row.separator), row.text);
}

// The examples beside FairOddsText, then the edges.
INSTANTIATE_TEST_SUITE_P(
    Cases, FairOddsTextTest,
    testing::Values(NotationRow{"1.5 EU", 1.5, FairNotation::EU, '.', "1.50"},
                    NotationRow{"1.5 UK", 1.5, FairNotation::UK, '.', "1/2"},
                    NotationRow{"1.5 US", 1.5, FairNotation::US, '.', "-200"},
                    NotationRow{"3.0 US", 3.0, FairNotation::US, '.', "200"},
                    NotationRow{"1.5 HK with a comma", 1.5, FairNotation::HongKong, ',', "0,50"},
                    NotationRow{"3.0 Malay", 3.0, FairNotation::Malay, '.', "-0.50"},
                    NotationRow{"1.5 Indonesian", 1.5, FairNotation::Indonesian, '.', "-2.00"},
                    NotationRow{"4.3183 UK", 4.3183, FairNotation::UK, '.', "1659/500"},
                    NotationRow{"3e6 UK beyond thousandths", 3e6, FairNotation::UK, '.', ""},
                    NotationRow{"3e6 US beyond thousandths", 3e6, FairNotation::US, '.', ""},
                    NotationRow{"1e20 EU too large for cents", 1e20, FairNotation::EU, '.', "1E20"},
                    NotationRow{"1.0 Malay has none", 1.0, FairNotation::Malay, '.', ""},
                    NotationRow{"1.0 HK has none", 1.0, FairNotation::HongKong, '.', ""},
                    NotationRow{"1.0 Indonesian has none", 1.0, FairNotation::Indonesian, '.', ""},
                    NotationRow{"1.0 US has none", 1.0, FairNotation::US, '.', ""},
                    NotationRow{"1.0 UK", 1.0, FairNotation::UK, '.', "0/1"},
                    NotationRow{"2 UK evens", 2, FairNotation::UK, '.', "1/1"},
                    NotationRow{"2 US evens", 2, FairNotation::US, '.', "100"},
                    NotationRow{"1.67 UK quoted", 1.67, FairNotation::UKQuoted, '.', "4/6"},
                    NotationRow{"3.2 UK quoted", 3.2, FairNotation::UKQuoted, '.', "9/4"},
                    NotationRow{"1.0 UK quoted has none", 1.0, FairNotation::UKQuoted, '.', ""},
                    NotationRow{"3e6 UK quoted beyond 1000/1", 3e6, FairNotation::UKQuoted, '.', ""}),
    LabelName{});

TEST(FairOddsFields, NamesAndCaptions)
{
    EXPECT_EQ(FairOddsField(FairColumn::Price, 3).field, "EditPrice3");
    EXPECT_EQ(FairOddsField(FairColumn::Price, 3).caption, "Price 3");
    EXPECT_EQ(FairOddsField(FairColumn::Probability, 30).SpokenName(), "Fair probability 30");
    EXPECT_EQ(FairOddsField(FairColumn::Odds, 1).SpokenName(), "Fair odds 1");
    EXPECT_EQ(FairOddsField(FairColumn::Stake, 12).field, "EditStake12");
    const auto fields = FairOddsFields();
    EXPECT_EQ(fields.size(), 4 * kFairOddsRows + 7);
    // No two fields share a control name.
    std::vector<std::string_view> names;
    for (const FieldName& f : fields)
        names.push_back(f.field);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

FairOddsTexts Book(MarginMethod method, std::vector<std::string> prices)
{
    FairOddsTexts texts;
    texts.method = method;
    std::copy(prices.begin(), prices.end(), texts.prices.begin());
    return texts;
}

// The text written to a field, or "(cleared)" / "(untouched)".
std::string Shown(const Outcome& outcome, std::string_view field)
{
    for (const FieldWrite& write : outcome.writes) {
        if (write.field == field)
            return write.text;
    }
    if (std::find(outcome.cleared.begin(), outcome.cleared.end(), field) != outcome.cleared.end())
        return "(cleared)";
    return "(untouched)";
}

std::string Shown(const Outcome& outcome, FairColumn column, std::size_t row)
{
    return Shown(outcome, FairOddsField(column, row).field);
}

TEST(RemoveMargin, ShinBookWithABudget)
{
    FairOddsTexts texts = Book(MarginMethod::Shin, {"4.20", "3.70", "1.95"});
    texts.budget = "100";
    const FairOddsOutcome result = RemoveMargin(texts, '.');
    const Outcome& out = result.outcome;
    EXPECT_EQ(out.ending, Ending::Complete);
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(Shown(out, FairColumn::Probability, 1), "23.16");
    EXPECT_EQ(Shown(out, FairColumn::Probability, 2), "26.36");
    EXPECT_EQ(Shown(out, FairColumn::Probability, 3), "50.49");
    EXPECT_EQ(Shown(out, FairColumn::Odds, 1), "4.32");
    EXPECT_EQ(Shown(out, FairColumn::Odds, 2), "3.79");
    EXPECT_EQ(Shown(out, FairColumn::Odds, 3), "1.98");
    EXPECT_EQ(Shown(out, "EditMargin"), "2.12");
    EXPECT_EQ(Shown(out, "EditParameter"), "0.0106080581550236");
    EXPECT_EQ(Shown(out, FairColumn::Stake, 1), "23.32");
    EXPECT_EQ(Shown(out, FairColumn::Stake, 2), "26.47");
    EXPECT_EQ(Shown(out, FairColumn::Stake, 3), "50.21");
    // Every row past the book is emptied, and so is the Kelly stake, which was not asked for.
    EXPECT_EQ(Shown(out, FairColumn::Probability, 4), "(cleared)");
    EXPECT_EQ(Shown(out, FairColumn::Odds, 30), "(cleared)");
    EXPECT_EQ(Shown(out, FairColumn::Stake, 4), "(cleared)");
    EXPECT_EQ(Shown(out, "EditKellyStake"), "(cleared)");
}

TEST(RemoveMargin, MethodThatCannotRemoveTheMarginWarnsAsTheCommandLineDoes)
{
    const FairOddsOutcome result =
        RemoveMargin(Book(MarginMethod::Additive, {"1.1494252873563218", "-2000", "-1000", "-500", "-200", "100"}), '.');
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"No valid probabilities by additive: outcome 6 would get a probability of 0 or below"});
    EXPECT_EQ(Shown(result.outcome, FairColumn::Probability, 1), "(cleared)");
    EXPECT_EQ(Shown(result.outcome, FairColumn::Odds, 6), "(cleared)");
    EXPECT_EQ(Shown(result.outcome, "EditMargin"), "373.15");
    EXPECT_EQ(Shown(result.outcome, "EditParameter"), "");
}

struct BadInputRow {
    const char* label;
    std::vector<std::string> prices;
    std::string budget;
    std::string probability;
    std::string bankroll;
    std::size_t kelly_outcome;
    std::vector<std::string> warnings;
    bool written; // whether the book's results are written at all
};

class RemoveMarginWarnings : public testing::TestWithParam<BadInputRow> {};

TEST_P(RemoveMarginWarnings, SaysWhyAndKeepsEveryInput)
{
    const BadInputRow& row = GetParam();
    FairOddsTexts texts = Book(MarginMethod::Basic, row.prices);
    texts.budget = row.budget;
    texts.your_probability = row.probability;
    texts.bankroll = row.bankroll;
    texts.kelly_outcome = row.kelly_outcome;
    const FairOddsOutcome result = RemoveMargin(texts, '.');
    EXPECT_EQ(result.warnings, row.warnings);
    EXPECT_TRUE(result.outcome.warnings.empty()); // no input field is emptied
    EXPECT_EQ(!result.outcome.writes.empty(), row.written);
    EXPECT_EQ(result.outcome.ending, row.written ? Ending::Complete : Ending::NoResult);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveMarginWarnings,
    testing::Values(
        BadInputRow{"empty and not above 1", {"2.0", "", "0.5"}, "", "", "", 1,
                    {"Price 2 is empty", "Price 3 \"0.5\" is not above 1"}, false},
        BadInputRow{"one price", {"2.0"}, "", "", "", 1, {"A book needs 2 to 30 prices, not 1"}, false},
        BadInputRow{"no price", {}, "", "", "", 1, {"A book needs 2 to 30 prices, not 0"}, false},
        BadInputRow{"text that does not read", {"2.0", "1.2.3"}, "", "", "", 1,
                    {"Price 2 \"1.2.3\" does not read: 1.2.3 is an invalid value (Example: 1.50 or 3,00)"}, false},
        BadInputRow{"budget in part cents", {"2.0", "2.0"}, "10.001", "", "", 1,
                    {"Budget \"10.001\" is not an amount in whole cents"}, true},
        BadInputRow{"budget under a cent each", {"2.0", "2.0", "2.0"}, "0.02", "", "", 1,
                    {"No stakes for the budget: the total does not cover one rounding unit on each outcome"}, true},
        BadInputRow{"probability above 100", {"2.0", "2.0"}, "", "101", "1000", 1,
                    {"Your probability (%) \"101\" is not a per cent from 0 to 100"}, true},
        BadInputRow{"bankroll left out", {"2.0", "2.0"}, "", "60", "", 1, {"Bankroll is empty"}, true},
        BadInputRow{"probability left out", {"2.0", "2.0"}, "", "", "1000", 1, {"Your probability (%) is empty"}, true},
        BadInputRow{"Kelly outcome past the book", {"2.0", "2.0"}, "", "60", "1000", 3,
                    {"The Kelly stake is for outcome 3, which has no price"}, true}),
    LabelName{});

// A long shot beside a short price: the short one's fair probability rounds
// to 1 and its fair odds to 1, which has no Malay odds.
TEST(RemoveMargin, FairOddsOfOneLeaveTheAsianOddsEmpty)
{
    FairOddsTexts texts = Book(MarginMethod::Basic, {"6666666666666666666666.66666666666666873", "1.11"});
    texts.notation = FairNotation::Malay;
    const FairOddsOutcome result = RemoveMargin(texts, '.');
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(Shown(result.outcome, FairColumn::Probability, 2), "100.00");
    EXPECT_EQ(Shown(result.outcome, FairColumn::Odds, 2), "");
}

TEST(RemoveMargin, KellyStakeAtTheChosenOutcomesPrice)
{
    FairOddsTexts texts = Book(MarginMethod::Basic, {"1.5", "2.0", "6.0"});
    texts.kelly_outcome = 2;
    texts.your_probability = "60";
    texts.bankroll = "1000";
    texts.kelly_fraction = "0.5";
    const FairOddsOutcome result = RemoveMargin(texts, '.');
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(Shown(result.outcome, "EditKellyStake"), "100.00");
}

// A scale so large that the stake leaves the range: by the Kelly sum itself
// (past the double range) or by its rounding to cents.
struct KellyBeyondRow {
    const char* label;
    const char* fraction;
    const char* warning;
};

class KellyBeyondRange : public testing::TestWithParam<KellyBeyondRow> {};

TEST_P(KellyBeyondRange, SaysSoAndClearsTheStake)
{
    FairOddsTexts texts = Book(MarginMethod::Basic, {"2.0", "2.0"});
    texts.your_probability = "60";
    texts.bankroll = "1000";
    texts.kelly_fraction = GetParam().fraction;
    const FairOddsOutcome result = RemoveMargin(texts, '.');
    EXPECT_EQ(result.warnings, std::vector<std::string>{GetParam().warning});
    EXPECT_EQ(Shown(result.outcome, "EditKellyStake"), "(cleared)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KellyBeyondRange,
    testing::Values(
        KellyBeyondRow{"stake past the double range", "1e308", "The Kelly stake is beyond range: Floating point overflow"},
        KellyBeyondRow{"stake past the cents range", "1e305",
                       "The Kelly stake is beyond range: Invalid floating point operation"}),
    LabelName{});

TEST(RemoveMargin, WritesWithTheUsersSeparator)
{
    FairOddsTexts texts = Book(MarginMethod::Basic, {"1,90", "1,90"});
    texts.budget = "10,50";
    const FairOddsOutcome result = RemoveMargin(texts, ',');
    EXPECT_EQ(Shown(result.outcome, FairColumn::Probability, 1), "50,00");
    EXPECT_EQ(Shown(result.outcome, "EditMargin"), "5,26");
    EXPECT_EQ(Shown(result.outcome, FairColumn::Stake, 2), "5,25");
}

} // namespace
} // namespace kestrane
