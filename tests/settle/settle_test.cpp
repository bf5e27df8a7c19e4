// Settling bet slips: the worked examples bettors check by hand, the errors a
// typed slip can hold, and the examples written beside each function.

#include "tests/support/case_name.h"

#include "odds/settle/bettype.h"
#include "odds/exactprice.h"
#include "odds/settle/money.h"
#include "odds/settle/rule4.h"
#include "odds/settle/settle.h"
#include "odds/settle/slip.h"
#include "odds/settle/terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane {
namespace {

using test::LabelName;
using test::PrintTo;

struct SlipCase {
    const char* label;
    std::string bet;
    std::string stake;
    std::string terms;
    std::vector<std::string> legs;
    std::string rounding; // "" for down
    int lines;
    std::string total_stake;
    std::string returns;
    std::string max_returns;
    std::string profit;
};

Result<Settlement> SettleTexts(const std::string& bet, const std::string& stake, const std::string& terms,
                               const std::vector<std::string>& legs, const std::string& rounding = "")
{
    SlipTexts texts{.bet = bet, .unit_stake = stake, .terms = terms, .rounding = rounding};
    for (const std::string& leg : legs)
        texts.legs.push_back(leg);
    const Result<Slip> slip = ReadSlip(texts, '.');
    if (!slip.ok())
        return Fail(slip.error());
    return Settle(*slip);
}

class Slips : public testing::TestWithParam<SlipCase> {};

TEST_P(Slips, Pay)
{
    const SlipCase& row = GetParam();
    const Result<Settlement> settlement = SettleTexts(row.bet, row.stake, row.terms, row.legs, row.rounding);
    ASSERT_TRUE(settlement.ok()) << settlement.error().message;
    const Settlement& settled = *settlement;
    EXPECT_EQ(settled.lines, row.lines);
    EXPECT_EQ(SettledText(settled.stake_cents, '.'), row.total_stake);
    EXPECT_EQ(SettledText(settled.returns_cents, '.'), row.returns);
    EXPECT_EQ(SettledText(settled.max_returns_cents, '.'), row.max_returns);
    EXPECT_EQ(SettledText(settled.profit_cents, '.'), row.profit);
}

const std::vector<std::string> kEightEvensWinners(8, "1/1 won");
const std::vector<std::string> kFourteenEvensWinners(14, "1/1 won");

INSTANTIATE_TEST_SUITE_P(
    Worked, Slips,
    testing::Values(
        // The examples bettors are given for each rule.
        SlipCase{"rule 4 25p, 10 at 8/1 returns 70", "singles", "10", "", {"8/1 won r4=25"}, "", 1, "10", "70",
                 "70", "60"},
        SlipCase{"rule 4 20p, 10 at 5/1 returns 50", "singles", "10", "", {"5/1 won r4=20"}, "", 1, "10", "50",
                 "50", "40"},
        SlipCase{"20 each way at 16/1, dead heat for 3rd returns 50", "singles", "20", "1/4:3",
                 {"16/1 placed pos=3 dh=2"}, "", 1, "40", "50", "50", "10"},
        SlipCase{"trixie of three 5/1 winners, 10 returns 3240", "trixie", "10", "",
                 {"5/1 won", "5/1 won", "5/1 won"}, "", 4, "40", "3240", "3240", "3200"},
        SlipCase{"each way 9/2 placed at 1/5, 15 returns 28.50", "singles", "15", "1/5:3", {"9/2 placed"},
                 "", 1, "30", "28.5", "28.5", "-1.5"},
        SlipCase{"patent 1/1 won, 2/1 void, 3/1 open: 5 of 29", "patent", "1", "",
                 {"1/1 won", "2/1 void", "3/1 open"}, "", 7, "7", "5", "29", "-2"},
        // Prices as typed, not as the nearest double.
        SlipCase{"decimal 1.91 is 191/100", "singles", "10", "", {"1.91 won"}, "", 1, "10", "19.1", "19.1",
                 "9.1"},
        SlipCase{"moneyline -150 is 2/3 to win", "singles", "3", "", {"-150 won"}, "", 1, "3", "5", "5", "2"},
        SlipCase{"moneyline +250 is 7/2 to win", "singles", "2", "", {"+250 won"}, "", 1, "2", "7", "7", "5"},
        SlipCase{"1/3 on 2/3: rounded down", "singles", "1", "", {"2/3 won"}, "", 1, "1", "1.66", "1.66",
                 "0.66"},
        SlipCase{"1/3 on 2/3: rounded to nearest", "singles", "1", "", {"2/3 won"}, "nearest", 1, "1", "1.67",
                 "1.67", "0.67"},
        // The full covers and combinations.
        SlipCase{"yankee with a loser keeps the lines without it", "yankee", "1", "",
                 {"1/1 won", "1/1 won", "1/1 won", "1/1 lost"}, "", 11, "11", "20", "20", "9"},
        SlipCase{"goliath of evens winners", "goliath", "1", "", kEightEvensWinners, "", 247, "247", "6544",
                 "6544", "6297"},
        SlipCase{"acca on fourteen evens winners", "acca", "1", "", kFourteenEvensWinners, "", 1, "1", "16384",
                 "16384", "16383"},
        SlipCase{"superyankee is the canadian", "superyankee", "0.10", "",
                 {"1/1 won", "1/1 won", "1/1 won", "1/1 won", "1/1 won"}, "", 26, "2.6", "23.2", "23.2", "20.6"},
        SlipCase{"void leg in a double plays on at 1", "doubles", "5", "", {"2/1 won", "3/1 void"}, "", 1, "5",
                 "15", "15", "10"},
        SlipCase{"lost leg settles a line with an open leg at 0", "doubles", "5", "", {"2/1 lost", "3/1 open"}, "",
                 1, "5", "0", "0", "-5"},
        // Each way, dead heats and Rule 4 together.
        SlipCase{"dead heat for first halves the win part only", "singles", "10", "1/4:3",
                 {"8/1 won dh=2"}, "", 1, "20", "75", "75", "55"},
        SlipCase{"dead heat of 3 for the last place pays a third", "singles", "10", "1/5:3",
                 {"10/1 placed pos=3 dh=3"}, "", 1, "20", "10", "10", "-10"},
        SlipCase{"rule 4 comes off both each-way parts", "singles", "10", "1/4:2", {"5/1 won r4=20"}, "", 1, "20",
                 "70", "70", "50"},
        SlipCase{"a leg's own terms beat the slip's", "singles", "10", "1/5:3", {"5/1 placed pos=4 terms=1/4:4"},
                 "", 1, "20", "22.5", "22.5", "2.5"},
        SlipCase{"placed leg loses a win-only single", "singles", "10", "", {"5/1 placed pos=2"}, "", 1, "10", "0",
                 "0", "-10"},
        // Prices read strictly and exactly: an exponent with a mark or without, fractions of any length.
        SlipCase{"2e0 reads as 2", "singles", "10", "", {"2e0 won"}, "", 1, "10", "20", "20", "10"},
        SlipCase{"1.5e2 reads as 150", "singles", "1", "", {"1.5e2 won"}, "", 1, "1", "150", "150", "149"},
        SlipCase{"a fraction of eleven digits reads exactly", "singles", "10", "",
                 {"12345678901/10000000000 won"}, "", 1, "10", "22.34", "22.34", "12.34"},
        // A placed leg outside the places paid is lost for the place part.
        SlipCase{"placed beyond the places pays no place part", "singles", "10", "1/5:3", {"5/1 placed pos=4"},
                 "", 1, "20", "0", "0", "-20"},
        SlipCase{"placed where one place is paid pays nothing", "singles", "10", "1/5:1", {"8/1 placed"}, "", 1,
                 "20", "0", "0", "-20"},
        SlipCase{"placed pos=4 of 3 places counts 0 in a yankee", "yankee", "1", "1/5:3",
                 {"4/1 placed pos=4", "1/1 won", "1/1 won", "1/1 won"}, "", 11, "22", "26.04", "26.04", "4.04"},
        SlipCase{"a winner is placed where one place is paid", "singles", "10", "1/5:1", {"8/1 won"}, "", 1, "20",
                 "116", "116", "96"},
        // The results of line bets: half the stake won or lost, or all of it returned.
        SlipCase{"half-won at 1.94 returns (1 + 1.94) / 2", "singles", "10", "", {"1.94 half-won"}, "", 1, "10",
                 "14.7", "14.7", "4.7"},
        SlipCase{"half-lost returns half the stake", "singles", "10", "", {"1.94 half-lost"}, "", 1, "10", "5",
                 "5", "-5"},
        SlipCase{"push returns the stake", "singles", "10", "", {"2.07 push"}, "", 1, "10", "10", "10", "0"},
        SlipCase{"halves and a push in a treble multiply", "trebles", "10", "",
                 {"2.0 won", "1.9 half-won", "2.1 half-lost"}, "", 1, "10", "14.5", "14.5", "4.5"},
        SlipCase{"a push in a trixie plays on at 1", "trixie", "1", "", {"2.0 won", "3.0 push", "1.5 half-lost"},
                 "", 4, "4", "4.5", "4.5", "0.5"},
        // Asian handicaps and goal totals settled from the score by the quarter-line rule.
        SlipCase{"ah -0.25 at 1.94 on a draw returns half the stake", "singles", "10", "",
                 {"1.94 ah=-0.25 score=1-1"}, "", 1, "10", "5", "5", "-5"},
        SlipCase{"ah -0.75 at 1.94 won by one returns (1 + 1.94) / 2", "singles", "10", "",
                 {"1.94 ah=-0.75 score=2-1"}, "", 1, "10", "14.7", "14.7", "4.7"},
        SlipCase{"over 2.25 with two goals returns half", "singles", "10", "", {"1.9 over=2.25 score=1-1"}, "",
                 1, "10", "5", "5", "-5"},
        SlipCase{"over 2.5 with six goals wins", "singles", "10", "", {"2.07 over=2.5 score=3-3"}, "", 1, "10",
                 "20.7", "20.7", "10.7"},
        SlipCase{"under 2.25 with two goals wins half", "singles", "10", "", {"1.83 under=2.25 score=1-1"}, "",
                 1, "10", "14.15", "14.15", "4.15"},
        SlipCase{"ah +1 lost by one pushes", "singles", "10", "", {"1.9 ah=+1 score=0-1"}, "", 1, "10", "10", "10",
                 "0"},
        SlipCase{"acca of a winner, ah -0.75 won by one and under 2.25 on two goals", "acca", "10", "",
                 {"2.0 won", "1.9 ah=-0.75 score=2-1", "2.1 under=2.25 score=1-1"}, "", 1, "10", "44.95", "44.95",
                 "34.95"},
        SlipCase{"a line bet said open counts as won at most", "doubles", "10", "",
                 {"2.0 won", "1.9 ah=-1.5 open"}, "", 1, "10", "0", "38", "-10"},
        SlipCase{"open each-way double counts as won at most", "doubles", "1", "1/5:3", {"4/1 won", "9/1 open"},
                 "", 1, "2", "0", "55.04", "-2"}),
    LabelName());

struct ErrorCase {
    const char* label;
    std::string bet;
    std::string stake;
    std::string terms;
    std::vector<std::string> legs;
    std::string message;
};

class SlipErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(SlipErrors, Say)
{
    const ErrorCase& row = GetParam();
    const Result<Settlement> settled = SettleTexts(row.bet, row.stake, row.terms, row.legs);
    ASSERT_FALSE(settled.ok());
    EXPECT_EQ(settled.error(), (Error{ErrorKind::Settle, row.message}));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SlipErrors,
    testing::Values(
        ErrorCase{"unknown bet type", "yanke", "1", "", {"1/1 won"},
                  "\"yanke\" is not a bet type (" + BetTypeNames() + ")"},
        ErrorCase{"named type with the wrong leg count", "yankee", "1", "", {"1/1 won", "1/1 won", "1/1 won"},
                  "a yankee takes 4 legs, not 3"},
        ErrorCase{"doubles on one leg", "doubles", "1", "", {"1/1 won"}, "doubles take 2 to 14 legs, not 1"},
        ErrorCase{"acca on no legs", "acca", "1", "", {}, "acca takes 1 to 14 legs, not 0"},
        ErrorCase{"unreadable result", "doubles", "1", "", {"1/1 won", "5/1 wn"},
                  "leg 2 \"5/1 wn\": \"wn\" is not a result (won, placed, lost, void, open, half-won, push or half-lost)"},
        ErrorCase{"unreadable price", "singles", "1", "", {"x won"},
                  "leg 1 \"x won\": the price \"x\": not a price (as 5/1, 6.0 or +500)"},
        ErrorCase{"price that pays nothing", "singles", "1", "", {"1.00 won"},
                  "leg 1 \"1.00 won\": the price \"1.00\": not above 1"},
        ErrorCase{"moneyline between -100 and +100", "singles", "1", "", {"-99 won"},
                  "leg 1 \"-99 won\": the price \"-99\": US odds run from +100 up and from -100 down"},
        ErrorCase{"price alone", "singles", "1", "", {"5/1"},
                  "leg 1 \"5/1\": no result after the price (won, placed, lost, void, open, half-won, push or half-lost)"},
        ErrorCase{"unknown option", "singles", "1", "", {"5/1 won x=1"},
                  "leg 1 \"5/1 won x=1\": \"x=1\" is not pos=P, dh=N, r4=D, terms=F:P, ah=L, over=L, under=L or "
                  "score=H-A"},
        ErrorCase{"line not a quarter", "singles", "1", "", {"1.9 ah=0.3 score=1-0"},
                  "leg 1 \"1.9 ah=0.3 score=1-0\": ah \"0.3\" is not a multiple of 0.25"},
        ErrorCase{"line not a number", "singles", "1", "", {"1.9 over=x score=1-0"},
                  "leg 1 \"1.9 over=x score=1-0\": over \"x\" is not a number"},
        ErrorCase{"total below 0", "singles", "1", "", {"1.9 under=-1.5 score=1-0"},
                  "leg 1 \"1.9 under=-1.5 score=1-0\": under=-1.5: a total's line is 0 or more"},
        ErrorCase{"negative score", "singles", "1", "", {"1.9 ah=-0.5 score=-1-0"},
                  "leg 1 \"1.9 ah=-0.5 score=-1-0\": score=-1-0: a score is the selection's goals and the "
                  "opponent's, 0 to 99 each, as score=2-1"},
        ErrorCase{"score not whole", "singles", "1", "", {"1.9 ah=-0.5 score=1.5-0"},
                  "leg 1 \"1.9 ah=-0.5 score=1.5-0\": score=1.5-0: a score is the selection's goals and the "
                  "opponent's, 0 to 99 each, as score=2-1"},
        ErrorCase{"score without a line", "singles", "1", "", {"1.9 won score=1-0"},
                  "leg 1 \"1.9 won score=1-0\": score= needs the line it settles (ah=L, over=L or under=L)"},
        ErrorCase{"score and result both", "singles", "1", "", {"1.9 won ah=-0.5 score=1-0"},
                  "leg 1 \"1.9 won ah=-0.5 score=1-0\": give the result or the score, not both"},
        ErrorCase{"line without result or score", "singles", "1", "", {"1.9 ah=-0.5"},
                  "leg 1 \"1.9 ah=-0.5\": no result or score=H-A after the line (won, placed, lost, void, open, "
                  "half-won, push or half-lost)"},
        ErrorCase{"two lines", "singles", "1", "", {"1.9 ah=-0.5 over=2.5 score=1-0"},
                  "leg 1 \"1.9 ah=-0.5 over=2.5 score=1-0\": over=2.5: a leg has one line (ah=, over= or under=)"},
        ErrorCase{"placed line bet", "singles", "1", "", {"1.9 placed ah=-0.5"},
                  "leg 1 \"1.9 placed ah=-0.5\": a line bet is not placed and has no dead heat, Rule 4 or each-way "
                  "terms"},
        ErrorCase{"line bet each way", "singles", "1", "1/5:3", {"1.94 ah=-0.75 score=2-1"},
                  "leg 1: half-won settles win only, not each way"},
        ErrorCase{"half-won leg each way", "singles", "1", "1/5:3", {"1.94 half-won"},
                  "leg 1: half-won settles win only, not each way"},
        ErrorCase{"push in an each-way double", "doubles", "1", "1/4:2", {"2/1 won", "1.9 push"},
                  "leg 2: push settles win only, not each way"},
        ErrorCase{"half-lost leg with a dead heat", "singles", "1", "", {"1.9 half-lost dh=2"},
                  "leg 1 \"1.9 half-lost dh=2\": a leg that did not finish placed has no position or dead heat"},
        ErrorCase{"dead heat of 0", "singles", "1", "", {"5/1 won dh=0"},
                  "leg 1 \"5/1 won dh=0\": dh=0: a dead heat is of 1 to 99 runners"},
        ErrorCase{"rule 4 of 95p", "singles", "1", "", {"5/1 won r4=95"},
                  "leg 1 \"5/1 won r4=95\": r4=95: Rule 4 takes 0 to 90 pence"},
        ErrorCase{"winner not first", "singles", "1", "", {"5/1 won pos=2"},
                  "leg 1 \"5/1 won pos=2\": a winner's position is 1, not 2"},
        ErrorCase{"placed first", "singles", "1", "", {"5/1 placed pos=1"},
                  "leg 1 \"5/1 placed pos=1\": placed is not first: pos=2 or more, or the leg won"},
        ErrorCase{"placed dead heat without its position", "singles", "1", "", {"5/1 placed dh=2"},
                  "leg 1 \"5/1 placed dh=2\": a placed dead heat needs the position it is for (pos=P)"},
        ErrorCase{"dead heat on a lost leg", "singles", "1", "", {"5/1 lost dh=2"},
                  "leg 1 \"5/1 lost dh=2\": a leg that did not finish placed has no position or dead heat"},
        ErrorCase{"option given twice", "singles", "1", "", {"5/1 won r4=5 r4=10"},
                  "leg 1 \"5/1 won r4=5 r4=10\": r4=10: given twice"},
        ErrorCase{"empty leg between legs", "trixie", "1", "", {"1/1 won", "", "1/1 won"}, "leg 2 is empty"},
        ErrorCase{"unit stake not in cents", "singles", "1.005", "", {"1/1 won"},
                  "the unit stake \"1.005\" is not an amount in whole cents"},
        ErrorCase{"unit stake of 0", "singles", "0", "", {"1/1 won"}, "the unit stake \"0\" is not above 0"},
        ErrorCase{"unit stake beyond the most", "singles", "10000000000000.01", "", {"1/1 won"},
                  "the unit stake \"10000000000000.01\" is above the largest amount, 10000000000000.00"},
        ErrorCase{"terms without places", "singles", "1", "1/5", {"1/1 won"},
                  "each-way terms \"1/5\" are not F:P (a fraction of the odds up to 1 and 1 to 99 places, as "
                  "1/5:3)"},
        ErrorCase{"leg terms on a win-only slip", "singles", "1", "", {"1/1 won terms=1/4:2"},
                  "leg 1: its own each-way terms need an each-way slip"}),
    LabelName());

// The examples written beside each function in the headers, as written there.
// Settlement reads its prices with ReadExactPrice: the price the text
// states, exactly, or nothing where it states none.
std::optional<mpq_class> ExactOdds(std::string_view text, char separator)
{
    Result<mpq_class> odds = ReadExactPrice(text, "the price", separator);
    if (!odds.ok())
        return std::nullopt;
    return *odds;
}

TEST(SettleDocExamples, ExactOdds)
{
    EXPECT_EQ(ExactOdds("1.91", '.'), mpq_class(191, 100));
    EXPECT_EQ(ExactOdds("1,5", '.'), mpq_class(3, 2));
    EXPECT_EQ(ExactOdds("5/1", '.'), mpq_class(6));
    EXPECT_EQ(ExactOdds("4/6", '.'), mpq_class(5, 3));
    EXPECT_EQ(ExactOdds("+250", '.'), mpq_class(7, 2));
    EXPECT_EQ(ExactOdds("-150", '.'), mpq_class(5, 3));
    // An exponent makes a decimal, with a mark or without: 1e1 reads as 2.5e1 does.
    EXPECT_EQ(ExactOdds("1e1", '.'), mpq_class(10));
    EXPECT_EQ(ExactOdds("2.5e1", '.'), mpq_class(25));
    EXPECT_EQ(ExactOdds("1/0", '.'), std::nullopt);
}

// Digits after a leading zero are decimal digits, not octal ones.
TEST(ExactOddsDigits, LeadingZerosAreDecimal)
{
    EXPECT_EQ(ExactOdds("01.50", '.'), mpq_class(3, 2));
    EXPECT_EQ(ExactOdds("01,91", ','), mpq_class(191, 100));
    EXPECT_EQ(ExactOdds("1.08", '.'), mpq_class(27, 25));
}

// A type the test names, which it knows to be there.
const BetType& TypeNamed(std::string_view name)
{
    return *ValueOrThrow(BetTypeNamed(name));
}

TEST(SettleDocExamples, BetTypes)
{
    EXPECT_EQ(TypeNamed("Yankee").name, "yankee");
    EXPECT_EQ(TypeNamed("superyankee").name, "canadian");
    EXPECT_EQ(TypeNamed("5folds").fewest_legs, 5);
    EXPECT_EQ(TypeNamed("acca").most_legs, 14);
    EXPECT_EQ(BetTypeNamed("yanke").error(),
              (Error{ErrorKind::Settle, "\"yanke\" is not a bet type (" + BetTypeNames() + ")"}));
    EXPECT_EQ(LinesOf(TypeNamed("trixie"), 3), (std::vector<LegSet>{0b011, 0b101, 0b110, 0b111}));
    EXPECT_EQ(LinesOf(TypeNamed("patent"), 3),
              (std::vector<LegSet>{0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111}));
    EXPECT_EQ(LinesOf(TypeNamed("acca"), 2), (std::vector<LegSet>{0b11}));
    EXPECT_TRUE(CheckLegCount(TypeNamed("yankee"), 4).ok());
    EXPECT_EQ(CheckLegCount(TypeNamed("yankee"), 3).error(),
              (Error{ErrorKind::Settle, "a yankee takes 4 legs, not 3"}));
    EXPECT_EQ(CheckLegCount(TypeNamed("doubles"), 1).error(),
              (Error{ErrorKind::Settle, "doubles take 2 to 14 legs, not 1"}));
}

TEST(SettleDocExamples, LineCountsOfTheFullCovers)
{
    const std::pair<const char*, std::size_t> counts[] = {
        {"trixie", 4},    {"patent", 7},  {"yankee", 11}, {"lucky15", 15},    {"canadian", 26},
        {"lucky31", 31},  {"heinz", 57},  {"lucky63", 63}, {"superheinz", 120}, {"goliath", 247},
    };
    for (const auto& [name, lines] : counts) {
        const BetType& type = TypeNamed(name);
        EXPECT_EQ(LinesOf(type, type.fewest_legs).size(), lines) << name;
    }
}

// A leg read as its header shows it: price, result, position, dead heat, Rule 4, terms.
TEST(SettleDocExamples, Legs)
{
    const Leg placed = ValueOrThrow(ReadLeg("9/2 placed pos=3 dh=2", 1, '.'));
    EXPECT_EQ(placed.odds, mpq_class(11, 2));
    EXPECT_EQ(placed.result, LegResult::kPlaced);
    EXPECT_EQ(placed.position, 3);
    EXPECT_EQ(placed.dead_heat, 2);
    const Leg winner = ValueOrThrow(ReadLeg("6/1 won r4=25", 1, '.'));
    EXPECT_EQ(winner.position, 1);
    EXPECT_EQ(winner.rule4, 25);
    const Leg own_terms = ValueOrThrow(ReadLeg("2.5 placed terms=1/4:2", 1, '.'));
    ASSERT_TRUE(own_terms.terms);
    EXPECT_EQ(own_terms.terms->fraction, mpq_class(1, 4));
    EXPECT_EQ(own_terms.terms->places, 2);
    EXPECT_EQ(ValueOrThrow(ReadLeg("1.94 ah=-0.75 score=2-1", 1, '.')).result, LegResult::kHalfWon);
    EXPECT_EQ(ValueOrThrow(ReadLeg("1.83 under=2.25 half-lost", 1, '.')).result, LegResult::kHalfLost);
    EXPECT_EQ(ReadLeg("5/1 wn", 2, '.').error(),
              (Error{ErrorKind::Settle, "leg 2 \"5/1 wn\": \"wn\" is not a result (won, placed, lost, void, open, "
                                        "half-won, push or half-lost)"}));

    Leg won;
    won.odds = 6;
    won.result = LegResult::kWon;
    won.position = 2;
    EXPECT_EQ(CheckFinish(won, true).error(), (Error{ErrorKind::Settle, "a winner's position is 1, not 2"}));
    won.position = 0;
    EXPECT_TRUE(CheckFinish(won, false).ok());
    EXPECT_EQ(won.position, 1);
    Leg placed_heat;
    placed_heat.odds = 6;
    placed_heat.result = LegResult::kPlaced;
    placed_heat.dead_heat = 2;
    EXPECT_EQ(CheckFinish(placed_heat, false).error(),
              (Error{ErrorKind::Settle, "a placed dead heat needs the position it is for (pos=P)"}));
}

TEST(SettleDocExamples, TermsAndRule4)
{
    EXPECT_EQ(ReadTerms("1/5:3")->fraction, mpq_class(1, 5));
    EXPECT_EQ(ReadTerms("1/4:2")->places, 2);
    EXPECT_EQ(ReadTerms("1:1")->fraction, 1);
    EXPECT_EQ(ReadTerms("2/1:3").error(),
              (Error{ErrorKind::Settle, "each-way terms \"2/1:3\" are not F:P (a fraction of the odds up to 1 and 1 "
                                        "to 99 places, as 1/5:3)"}));
    EXPECT_FALSE(AutoTerms(4, false));
    EXPECT_EQ(AutoTerms(6, false)->places, 2);
    EXPECT_EQ(AutoTerms(12, false)->fraction, mpq_class(1, 5));
    EXPECT_EQ(AutoTerms(12, true)->places, 3);
    EXPECT_EQ(AutoTerms(16, true)->places, 4);
    EXPECT_EQ(AutoTerms(9, true)->fraction, mpq_class(1, 5));
    EXPECT_EQ(Rule4Deduction(4), 25);
    EXPECT_EQ(Rule4Deduction(5), 20);
    EXPECT_EQ(Rule4Deduction(2), 45);
    EXPECT_EQ(Rule4Deduction(mpq_class(10, 9)), 90);
    EXPECT_EQ(Rule4Deduction(15), 5);
    EXPECT_EQ(Rule4Deduction(16), 0);
    EXPECT_EQ(Rule4Total({4}), 25);
    EXPECT_EQ(Rule4Total({4, 5}), 45);
    EXPECT_EQ(Rule4Total({2, 2}), 90);
    EXPECT_EQ(Rule4Total({2, 2, 2}), 90);
}

TEST(SettleDocExamples, Money)
{
    EXPECT_EQ(ToCents(mpq_class(1001, 100) + mpq_class(1, 300), Rounding::kDown), 1001);
    EXPECT_EQ(ToCents(mpq_class(1, 200), Rounding::kNearest), 1);
    EXPECT_EQ(ToCents(mpq_class(1, 300), Rounding::kNearest), 0);
    EXPECT_EQ(SettledText(1250, '.'), "12.5");
    EXPECT_EQ(SettledText(324000, '.'), "3240");
    EXPECT_EQ(SettledText(5, ','), "0,05");
    EXPECT_EQ(SettledText(-1000, '.'), "-10");
    EXPECT_EQ(CentsWithDecimalsText(2850, '.'), "28.50");
    EXPECT_EQ(CentsWithDecimalsText(-150, ','), "-1,50");
    EXPECT_EQ(CentsWithDecimalsText(324000, '.'), "3240.00");
    EXPECT_EQ(CentsWithDecimalsText(5, '.'), "0.05");
    EXPECT_EQ(CentsWithDecimalsText(mpz_class("123456789012345678901"), '.'), "1234567890123456789.01");
    EXPECT_EQ(ExactAmountText(mpq_class(57, 2), '.'), "28.5");
    EXPECT_EQ(ExactAmountText(mpq_class(1, 3), '.'), "1/3");
    EXPECT_EQ(ExactAmountText(3, '.'), "3");
    EXPECT_EQ(ExactAmountText(mpq_class(1, 8), ','), "0,125");
}

// Each band of the deduction table at both of its ends, as bettors read it.
TEST(Rule4Table, EachBandAtItsEnds)
{
    const std::pair<const char*, int> rows[] = {
        {"1/20", 90},  {"1/9", 90},  {"2/17", 85},   {"2/11", 85},  {"19/100", 80}, {"1/5", 80},  {"1/4", 80},
        {"2/7", 75},   {"3/10", 75}, {"1/3", 70},    {"2/5", 70},   {"4/9", 65},    {"8/15", 65}, {"4/7", 60},
        {"8/13", 60},  {"4/6", 55},  {"4/5", 55},    {"5/6", 50},   {"20/21", 50},  {"1/1", 45},  {"6/5", 45},
        {"5/4", 40},   {"6/4", 40},  {"13/8", 35},   {"7/4", 35},   {"15/8", 30},   {"9/4", 30},  {"5/2", 25},
        {"3/1", 25},   {"10/3", 20}, {"4/1", 20},    {"9/2", 15},   {"11/2", 15},   {"6/1", 10},  {"9/1", 10},
        {"10/1", 5},   {"14/1", 5},  {"15/1", 0},
    };

    for (const auto& [price, pence] : rows)
        EXPECT_EQ(Rule4Deduction(*ExactOdds(price, '.')), pence) << price;
}

} // namespace
} // namespace kestrane
