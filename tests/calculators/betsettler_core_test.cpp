// The Bet Settler's outcome without the window: the fields it writes, the
// colour of the profit, the working, and what a bad price or slip does.

#include "tests/support/case_name.h"

#include "calculators/betsettler/betsettler_core.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

SettlerTexts Trixie()
{
    SettlerTexts texts{.bet = "trixie", .unit_stake = "10"};
    for (int i = 0; i < 3; ++i)
        texts.legs[static_cast<std::size_t>(i)].price = "5/1";
    return texts;
}

const std::vector<std::string> kResultFields{"EditLines", "EditTotal", "EditReturns", "EditMax", "EditProfit"};

TEST(SettleBetOutcome, TrixieWritesEveryResultOnGreen)
{
    const SettlerOutcome settled = SettleBetOutcome(Trixie(), '.');
    EXPECT_EQ(settled.outcome.cleared, kResultFields);
    EXPECT_EQ(settled.outcome.writes, (std::vector<FieldWrite>{{"EditLines", "4"},
                                                               {"EditTotal", "40.00"},
                                                               {"EditReturns", "3240.00"},
                                                               {"EditMax", "3240.00"},
                                                               {"EditProfit", "3200.00"}}));
    EXPECT_EQ(settled.outcome.colour, (ColourWrite{"EditProfit", FieldColour::LightGreen}));
    EXPECT_EQ(settled.outcome.ending, Ending::Complete);
    ASSERT_EQ(settled.working.size(), 4u);
    EXPECT_EQ(settled.working[0], "Line 1: legs 1+2, win, stake 10, return 360, exact 360");
}

TEST(SettleBetOutcome, EachWayRowBecomesOneLegText)
{
    SettlerTexts texts{.bet = "singles", .unit_stake = "20", .each_way = true, .fraction = "1/4", .places = "3"};
    texts.legs[0] = {"16/1", "placed", "3", "2", ""};
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.writes[2], (FieldWrite{"EditReturns", "50.00"}));
    EXPECT_EQ(settled.outcome.colour, (ColourWrite{"EditProfit", FieldColour::LightGreen}));
}

TEST(SettleBetOutcome, NoProfitIsOnRed)
{
    SettlerTexts texts = Trixie();
    texts.legs[0].result = "lost";
    texts.legs[1].result = "lost";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.writes[4], (FieldWrite{"EditProfit", "-40.00"}));
    EXPECT_EQ(settled.outcome.colour, (ColourWrite{"EditProfit", FieldColour::LightRed}));
}

TEST(SettleBetOutcome, BadPriceWarnsAndSettlesNothing)
{
    SettlerTexts texts = Trixie();
    texts.legs[1].price = "5//1";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.warnings,
              (std::vector<FieldWarning>{{"EditPrice2", "5//1 is an invalid value\rExample: 4/5 or 2/1"}}));
    EXPECT_TRUE(settled.outcome.writes.empty());
    EXPECT_EQ(settled.outcome.ending, Ending::NoResult);
    EXPECT_TRUE(settled.working.empty());
}

TEST(SettleBetOutcome, SlipErrorGoesToTheErrorBox)
{
    SettlerTexts texts = Trixie();
    texts.legs[0].dead_heat = "0";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.ending, Ending::Error);
    EXPECT_EQ(settled.outcome.error, "leg 1 \"5/1 won dh=0\": dh=0: a dead heat is of 1 to 99 runners.");
    EXPECT_TRUE(settled.outcome.writes.empty());
}

TEST(SettleBetOutcome, NumberFieldWithABlankIsNotReadAsAnOption)
{
    SettlerTexts texts = Trixie();
    texts.legs[0].rule4 = "5 dh=2";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.error, "leg 1: r4 \"5 dh=2\" is not a whole number.");
}

} // namespace
} // namespace kestrane
