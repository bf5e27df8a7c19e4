// The Bet Settler's outcome without the window: the fields it writes, the
// colour of the profit, the working, and what a bad price or slip does.

#include "tests/support/case_name.h"

#include "calculators/betsettler/betsettler_core.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::LabelName;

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
    EXPECT_EQ(settled.outcome.error, "Dead heat 1 \"0\" is not 1 to 99 runners.");
    EXPECT_TRUE(settled.outcome.writes.empty());
}

TEST(SettleBetOutcome, NumberFieldWithABlankIsNotReadAsAnOption)
{
    SettlerTexts texts = Trixie();
    texts.legs[0].rule4 = "5 dh=2";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.error, "Rule 4 1 \"5 dh=2\" is not 0 to 90 pence in the pound.");
}

// What the error box says, in the window's words: each field by the name it
// has on screen, each limit as the window has it.
struct WindowMessage {
    const char* label;
    void (*change)(SettlerTexts&);
    const char* error;
};

class WindowMessages : public testing::TestWithParam<WindowMessage> {};

TEST_P(WindowMessages, NameTheFieldAsShown)
{
    SettlerTexts texts = Trixie();
    GetParam().change(texts);
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.ending, Ending::Error);
    EXPECT_EQ(settled.outcome.error, GetParam().error);
    EXPECT_TRUE(settled.outcome.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, WindowMessages,
    testing::Values(
        WindowMessage{"rule 4 of 95p", [](SettlerTexts& t) { t.legs[0].rule4 = "95"; },
                      "Rule 4 1 \"95\" is not 0 to 90 pence in the pound."},
        WindowMessage{"position 0", [](SettlerTexts& t) { t.legs[2].position = "0"; },
                      "Position 3 \"0\" is not a place from 1 to 99."},
        WindowMessage{"fraction left empty each way",
                      [](SettlerTexts& t) {
                          t.each_way = true;
                          t.places = "3";
                      },
                      "Fraction \"\" is not a part of the odds up to 1, as 1/5."},
        WindowMessage{"places of 0 each way",
                      [](SettlerTexts& t) {
                          t.each_way = true;
                          t.fraction = "1/5";
                          t.places = "0";
                      },
                      "Places \"0\" is not 1 to 99."},
        WindowMessage{"doubles on one leg: the window's 8",
                      [](SettlerTexts& t) {
                          t.bet = "doubles";
                          t.legs[1].price.clear();
                          t.legs[2].price.clear();
                      },
                      "doubles take 2 to 8 legs, not 1."},
        WindowMessage{"stake of 0", [](SettlerTexts& t) { t.unit_stake = "0"; }, "Unit stake \"0\" is not above 0."},
        WindowMessage{"stake of 20 digits",
                      [](SettlerTexts& t) { t.unit_stake = "12345678901234567890"; },
                      "Unit stake \"12345678901234567890\" is above the largest amount, 10000000000000.00."},
        WindowMessage{"moneyline of -99", [](SettlerTexts& t) { t.legs[0].price = "-99"; },
                      "Price 1 \"-99\": US odds run from +100 up and from -100 down."},
        WindowMessage{"unpriced leg between priced ones", [](SettlerTexts& t) { t.legs[1].price.clear(); },
                      "Price 2 is empty: each leg up to the last needs its price."},
        WindowMessage{"winner with a position of 2", [](SettlerTexts& t) { t.legs[0].position = "2"; },
                      "Leg 1: a winner's position is 1, not 2."},
        WindowMessage{"half-won each way",
                      [](SettlerTexts& t) {
                          t.each_way = true;
                          t.fraction = "1/5";
                          t.places = "3";
                          t.legs[1].result = "half-won";
                      },
                      "Result 2 is half-won, which settles win only: clear Each way."}),
    LabelName());

TEST(SettleBetOutcome, LineResultsMultiply)
{
    SettlerTexts texts{.bet = "trebles", .unit_stake = "10"};
    texts.legs[0] = {"2.0", "won", "", "", ""};
    texts.legs[1] = {"1.9", "half-won", "", "", ""};
    texts.legs[2] = {"2.1", "half-lost", "", "", ""};
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_EQ(settled.outcome.writes[2], (FieldWrite{"EditReturns", "14.50"}));
}

TEST(SettleBetOutcome, ExponentPriceReadsAsItsDecimal)
{
    SettlerTexts texts{.bet = "singles", .unit_stake = "10"};
    texts.legs[0].price = "2e0";
    const SettlerOutcome settled = SettleBetOutcome(texts, '.');
    EXPECT_TRUE(settled.outcome.warnings.empty());
    EXPECT_EQ(settled.outcome.writes[2], (FieldWrite{"EditReturns", "20.00"}));
}

} // namespace
} // namespace kestrane
