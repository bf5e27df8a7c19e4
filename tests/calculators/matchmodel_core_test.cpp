// The Match Odds window's computation: its fields read in the window's words,
// the markets' rows and texts, an Asian line's outcomes and the grid's cells.

#include "calculators/matchmodel/matchmodel_core.h"
#include "odds/cents.h"
#include "odds/football/value.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrane {
namespace {

// A null error marks a case that must read. With an error set, the three numbers are not looked
// at, and the rows below fill them with zeros.
struct GoalsCase {
    const char* label;
    GoalsTexts texts;
    char separator;
    double home, away, rho; // when it reads
    const char* error;      // otherwise
};

class ReadGoalsTest : public ::testing::TestWithParam<GoalsCase> {};

// The ASSERT lines end the test before the value of a failed result, or the error of a good one,
// is touched. Numbers are compared exactly, so a text must read as the same double as the literal
// in the case.
TEST_P(ReadGoalsTest, ReadsOrNamesTheField)
{
    const GoalsCase& c = GetParam();
    const Result<football::GridInput> read = ReadGoals(c.texts, c.separator);
    if (c.error) {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, c.error);
        EXPECT_EQ(read.error().kind, ErrorKind::Input);
    } else {
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(read->home_goals, c.home);
        EXPECT_EQ(read->away_goals, c.away);
        EXPECT_EQ(read->rho, c.rho);
    }
}

// An empty rho reads as 0, while an empty goals field is an error. A fraction is no number here:
// "1/2" is refused for rho, though the price fields take "13/5".
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadGoalsTest,
    ::testing::Values(GoalsCase{"typed", {"1.5", "1.2", "-0.1"}, '.', 1.5, 1.2, -0.1, nullptr},
                      GoalsCase{"comma separator", {"1,5", "1,2", "0"}, ',', 1.5, 1.2, 0, nullptr},
                      GoalsCase{"empty rho is poisson", {"1.5", "1.2", ""}, '.', 1.5, 1.2, 0, nullptr},
                      GoalsCase{"empty home", {"", "1.2", "0"}, '.', 0, 0, 0, "Home expected goals is empty"},
                      GoalsCase{"bad away", {"1.5", "x", "0"}, '.', 0, 0, 0, "Away expected goals \"x\" is not a number"},
                      GoalsCase{"bad rho", {"1.5", "1.2", "1/2"}, '.', 0, 0, 0, "Rho \"1/2\" is not a number"}),
    test::LabelName{});

struct PricesCase {
    const char* label;
    PricesTexts texts;
    // Counted in quarter goals, so 2.5 is 10 and 2.25 is 9. Zero is free to mean "no line",
    // because a line must lie above 0.
    int total_quarters; // 0: no totals line
    const char* error;
};

class ReadPricesTest : public ::testing::TestWithParam<PricesCase> {};

// Cases that read share the three match prices of Book, so those are fixed here and the cases vary
// just the totals line.
TEST_P(ReadPricesTest, ReadsOrNamesTheField)
{
    const PricesCase& c = GetParam();
    const Result<football::FromOddsInput> read = ReadPrices(c.texts, '.');
    if (c.error) {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, c.error);
        return;
    }
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->home, 2.1);
    EXPECT_EQ(read->draw, 3.4);
    EXPECT_EQ(read->away, 3.6);
    EXPECT_EQ(read->total.has_value(), c.total_quarters != 0);
    if (read->total) {
        EXPECT_EQ(read->total->line_quarters, c.total_quarters);
    }
}

PricesTexts Book(std::string line = "", std::string over = "", std::string under = "")
{
    PricesTexts texts{"2.10", "3.40", "13/5"};
    texts.total_line = std::move(line);
    texts.over = std::move(over);
    texts.under = std::move(under);
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ReadPricesTest,
    ::testing::Values(PricesCase{"three prices", Book(), 0, nullptr},
                      PricesCase{"with total", Book("2.5", "1.95", "1.95"), 10, nullptr},
                      PricesCase{"quarter total", Book("2.25", "1.95", "1.95"), 9, nullptr},
                      PricesCase{"empty draw", {"2.10", "", "3.60"}, 0, "Draw price is empty"},
                      PricesCase{"under missing", Book("2.5", "1.95", ""), 0, "Under price is empty"},
                      PricesCase{"line missing", Book("", "1.95", "1.95"), 0,
                                 "Total line is empty: type the line with its over and under prices, or none of them"},
                      PricesCase{"not a quarter", Book("2.6", "1.95", "1.95"), 0,
                                 "Total line \"2.6\" is not a line in quarter goals (such as 2.5 or 2.25)"},
                      PricesCase{"zero line", Book("0", "1.95", "1.95"), 0, "Total line \"0\" is not above 0"}),
    test::LabelName{});

// EXPECT is used because googletest's ASSERT macros work only in functions that return void.
// Callers must pass goals and a rho that the model accepts.
football::Markets MarketsOf(double home, double away, double rho)
{
    Result<football::Markets> markets = football::MarketsFor({home, away, rho});
    EXPECT_TRUE(markets.ok());
    return *markets;
}

// The result refers into the caller's vector, which must outlive it and must not be empty: an
// unknown name fails the test and hands back the first row so that the caller can go on.
const MarketRow& Row(const std::vector<MarketRow>& rows, const std::string& name)
{
    for (const MarketRow& row : rows)
        if (row.name == name)
            return row;
    ADD_FAILURE() << "no row " << name;
    return rows.front();
}

// Positions tie names to lines: totals[8] is 2.5 and totals[7] is 2.25, so here the index is the
// quarters less 2. In the same way asian[13] is -3 quarters, or -0.75 for home, and the same entry
// holds away +0.75. A shift in either list shows up as a wrong row.
TEST(MarketRowsTest, NamesEveryMarketAsABettorReadsIt)
{
    const football::Markets markets = MarketsOf(1.6, 1.1, -0.05);
    const std::vector<MarketRow> rows = MarketRows(markets);
    EXPECT_EQ(rows[0].name, "Home");
    EXPECT_EQ(rows[0].odds.won, markets.home.probability);
    EXPECT_EQ(Row(rows, "Draw").odds.won, markets.draw.probability);
    EXPECT_EQ(Row(rows, "Both teams to score: no").odds.won, markets.btts_no.probability);
    EXPECT_EQ(Row(rows, "Over 2.5").odds.won, markets.totals[8].over.won);
    // Half the stake is on 2 and half on 2.5, so exactly two goals push one half and win the
    // other. That makes half_won the part worth comparing.
    EXPECT_EQ(Row(rows, "Under 2.25").odds.half_won, markets.totals[7].under.half_won);
    EXPECT_EQ(Row(rows, "Home -0.75").odds.fair_odds, markets.asian[13].home.fair_odds);
    EXPECT_EQ(Row(rows, "Away +0.75").odds.fair_odds, markets.asian[13].away.fair_odds);
    EXPECT_EQ(Row(rows, "Home over 1.5").odds.won, markets.home_totals[1].over.won);
    EXPECT_EQ(Row(rows, "Margin: home by 4 or more").odds.won, markets.margins.back().price.probability);
    EXPECT_EQ(Row(rows, "Margin: draw").odds.won, markets.draw.probability);
    EXPECT_EQ(Row(rows, "Even total").odds.won, markets.even_total.probability);
}

// The fair odds of every row are the price at which a bet on it, settled as
// settlement returns its outcomes, neither wins nor loses on average.
TEST(MarketRowsTest, EveryFairPriceHasNoExpectation)
{
    // The inputs cover a usual match, a lopsided one without rho, and a high-scoring one with a
    // positive rho.
    for (const football::GridInput input : {football::GridInput{1.6, 1.1, -0.05}, football::GridInput{0.4, 3.2, 0},
                                           football::GridInput{2.5, 2.5, 0.1}}) {
        for (const MarketRow& row : MarketRows(MarketsOf(input.home_goals, input.away_goals, input.rho))) {
            // A selection with no chance of winning has infinite fair odds, at which no
            // expectation can be worked out.
            if (!std::isfinite(row.odds.fair_odds))
                continue;
            EXPECT_NEAR(football::ExpectedValue(row.odds, row.odds.fair_odds), 0, 1e-12) << row.name;
        }
    }
}

// The first argument is in quarter goals and the second asks for a plus sign: 3 / 4 gives "+0.75".
// Zero takes no sign, and whole lines lose their decimals, so -16 gives "-4".
TEST(LineTextTest, WritesLinesAsBettorsDo)
{
    EXPECT_EQ(LineText(-3, true, '.'), "-0.75");
    EXPECT_EQ(LineText(3, true, '.'), "+0.75");
    EXPECT_EQ(LineText(0, true, '.'), "0");
    EXPECT_EQ(LineText(-16, true, '.'), "-4");
    EXPECT_EQ(LineText(10, false, ','), "2,5");
    EXPECT_EQ(LineText(9, false, '.'), "2.25");
}

TEST(RowTextsTest, ShowsProbabilityOddsAndValue)
{
    // At a price of 2.2 an even chance returns 0.5 * 2.2 = 1.10 for each 1 staked, a gain shown as
    // 10.00 per cent.
    football::LineOdds evens;
    evens.won = 0.5;
    evens.lost = 0.5;
    evens.fair_odds = 2;
    const MarketTexts texts = RowTexts({"Home", evens}, FairNotation::EU, 2.2, '.');
    EXPECT_EQ(texts.probability, "50.00");
    EXPECT_EQ(texts.fair_odds, "2.00");
    EXPECT_EQ(texts.expected_value, "10.00");
    EXPECT_EQ(RowTexts({"Home", evens}, FairNotation::UK, std::nullopt, '.').fair_odds, "1/1");

    // Infinite odds must come out as empty text, while the probability still shows as 0.00.
    // Without a price of one's own the expected value is empty too.
    football::LineOdds never;
    never.lost = 1;
    never.fair_odds = INFINITY;
    const MarketTexts none = RowTexts({"Home -4", never}, FairNotation::EU, std::nullopt, '.');
    EXPECT_EQ(none.probability, "0.00");
    EXPECT_EQ(none.fair_odds, "");
    EXPECT_EQ(none.expected_value, "");
}

// On the level line home wins, pushes on the draw and loses; on -0.25 the
// draw loses half.
TEST(AsianLineTextsTest, LevelAndQuarterLines)
{
    // Equal goals and no rho make the two sides mirror images, so their level-line odds must
    // agree.
    const football::Markets markets = MarketsOf(1.5, 1.5, 0);
    const AsianTexts level = AsianLineTexts(markets, 0, FairNotation::EU, '.');
    EXPECT_EQ(level.won, TwoDecimalText(markets.home.probability * 100, '.'));
    EXPECT_EQ(level.push, TwoDecimalText(markets.draw.probability * 100, '.'));
    EXPECT_EQ(level.lost, TwoDecimalText(markets.away.probability * 100, '.'));
    EXPECT_EQ(level.home_odds, level.away_odds); // equal sides
    // The line is -1 quarter, so half the stake is on 0 and half on -0.5. A draw returns the first
    // half and loses the second: its whole chance moves from push to half lost.
    const AsianTexts quarter = AsianLineTexts(markets, -1, FairNotation::EU, '.');
    EXPECT_EQ(quarter.half_lost, level.push);
    EXPECT_EQ(quarter.push, "0.00");
}

// Rounding may carry into a new digit: 0.0996 is 9.96 per cent and shows as 10,0. A tiny chance
// shows as 0.0, not as an empty cell.
TEST(CellTextTest, OneDecimalOfAPerCent)
{
    EXPECT_EQ(CellText(0.1234, '.'), "12.3");
    EXPECT_EQ(CellText(0.00004, '.'), "0.0");
    EXPECT_EQ(CellText(0.0996, ','), "10,0");
}

} // namespace
} // namespace kestrane
