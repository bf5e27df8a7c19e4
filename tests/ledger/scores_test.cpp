// The scores' worked examples: closing line value raw and with the margin
// taken out, for a single, a double and a lay; the run and drawdown of a
// short record; groups and filters.

#include "ledger/betrow.h"
#include "ledger/clv.h"
#include "ledger/scores.h"
#include "odds/margin/fairodds.h"
#include "tests/ledger/rows.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrane::test {
namespace {

using namespace ledger;
using test::PrintTo;

// The pointers refer to the caller's vector, which must outlive them and not grow while they are
// in use.
std::vector<const Bet*> All(const std::vector<Bet>& bets)
{
    std::vector<const Bet*> all;
    for (const Bet& bet : bets)
        all.push_back(&bet);
    return all;
}

TEST(ClosingLineValue, WorkedExampleOfASingleAgainstAThreeWayBook)
{
    // The bet is given a result because expected and judged profit, checked at the end, count
    // settled bets.
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.37"}, {kResult, "won"},
                                     {kClosing, "2.25 3.40 3.32"}, {kOutcome, "1"}}));
    const BetClv clv = ClosingLineValue(bet, MarginMethod::Basic);
    ASSERT_TRUE(clv.raw && clv.fair);
    // 2.37 / 2.25 - 1 and 2.37 x (1/2.25) / (1/2.25 + 1/3.40 + 1/3.32) - 1
    EXPECT_NEAR(*clv.raw, 2.37 / 2.25 - 1, 1e-15);
    EXPECT_NEAR(*clv.fair, 2.37 * (1 / 2.25) / (1 / 2.25 + 1 / 3.40 + 1 / 3.32) - 1, 1e-15);
    EXPECT_NEAR(*clv.raw * 100, 5.33, 0.005);
    EXPECT_NEAR(*clv.fair * 100, 1.30, 0.005);
    const std::vector<Bet> bets{bet};
    const Scores scores = Score(All(bets), MarginMethod::Basic);
    // The expected profit is in whole units, 10 at about 1.30 per cent or some 0.13, while the
    // judged profit is in cents: 2370 returned less 1000 staked.
    EXPECT_NEAR(scores.expected_profit, 10 * *clv.fair, 1e-12);
    EXPECT_EQ(scores.judged_profit, 1370);
}

TEST(ClosingLineValue, FairByEachOfTheNineMethods)
{
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.37"},
                                     {kClosing, "2.25 3.40 3.32"}, {kOutcome, "3"}}));
    // Must hold the same prices in the same order as the row's closing column; outcome 3 is index
    // 2 here.
    const std::array<double, 3> book{2.25, 3.40, 3.32};
    // The methods are listed by hand, so one added to the enumeration is not tested until it is
    // added here.
    for (const MarginMethod method : {MarginMethod::Basic, MarginMethod::Additive, MarginMethod::Power,
                                      MarginMethod::Shin, MarginMethod::OddsRatio, MarginMethod::Wpo,
                                      MarginMethod::BalancedBook, MarginMethod::Jsd, MarginMethod::Goto}) {
        const BetClv clv = ClosingLineValue(bet, method);
        ASSERT_TRUE(clv.fair) << MarginMethodName(method);
        // Compared exactly, not within a tolerance: the library has to use the same probability
        // and multiply and subtract in the same order.
        EXPECT_EQ(*clv.fair, 2.37 * FairOdds(method, book).probabilities[2] - 1) << MarginMethodName(method);
    }
}

TEST(ClosingLineValue, DoubleTakesTheProductOfItsLegs)
{
    // The legs are open, as closing line value needs no result. The books give fair chances of 1/2
    // and 1/3, so the price of 6 is exactly fair and the fair value is about 0, against a raw
    // value of about 0.128.
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "1"}, {kBetType, "doubles"},
                                     {kLegs, "2.0 open;3.0 open"}, {kClosing, "1.9 1.9;2.8 1.4"}, {kOutcome, "1;1"}}));
    const BetClv clv = ClosingLineValue(bet, MarginMethod::Basic);
    ASSERT_TRUE(clv.raw && clv.fair);
    EXPECT_DOUBLE_EQ(*clv.raw, 6 / (1.9 * 2.8) - 1);
    EXPECT_NEAR(*clv.fair, 6 * 0.5 * (1 / 2.8) / (1 / 2.8 + 1 / 1.4) - 1, 1e-15);
    EXPECT_DOUBLE_EQ(clv.price, 6);
}

TEST(ClosingLineValue, TrixieTakesTheMeanOfItsLines)
{
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "1"}, {kBetType, "trixie"},
                                     {kLegs, "2.0;3.0;4.0"}, {kClosing, "1.9;2.5;4.4"}, {kOutcome, "1;1;1"}}));
    const BetClv clv = ClosingLineValue(bet, MarginMethod::Basic);
    ASSERT_TRUE(clv.raw);
    EXPECT_FALSE(clv.fair); // one price is no book to take a margin from
    // Three doubles and the treble, weighted alike: about 0.263, -0.043, 0.091 and 0.148, with a
    // mean of about 0.115. Comparing the product of all three legs alone would give the treble's
    // 0.148.
    const double expected = ((6 / (1.9 * 2.5) - 1) + (8 / (1.9 * 4.4) - 1) + (12 / (2.5 * 4.4) - 1)
                             + (24 / (1.9 * 2.5 * 4.4) - 1)) / 4;
    EXPECT_NEAR(*clv.raw, expected, 1e-15);
}

TEST(ClosingLineValue, LayIsABackOfTheSelectionNotWinning)
{
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "lay"},
                                     {kClosing, "3.4 1.4"}, {kOutcome, "1"}}));
    const BetClv clv = ClosingLineValue(bet, MarginMethod::Basic);
    ASSERT_TRUE(clv.raw && clv.fair);
    // Laying at 3.0 is backing the other side at 3 / 2 = 1.5, and the closing 3.4 turns into 3.4 /
    // 2.4, about 1.417, so raw is about 0.059.
    EXPECT_NEAR(*clv.raw, 1.5 / (3.4 / 2.4) - 1, 1e-15);
    // The selection's fair chance is about 0.292, which leaves 0.708 for it not winning and a fair
    // value of 1.5 * 0.708 - 1, about 0.0625.
    const double not_winning = 1 - (1 / 3.4) / (1 / 3.4 + 1 / 1.4);
    EXPECT_NEAR(*clv.fair, 1.5 * not_winning - 1, 1e-15);
    // The price stays as laid and is not the converted 1.5.
    EXPECT_DOUBLE_EQ(clv.price, 3.0);
}

TEST(ClosingLineValue, NoneWithoutABook)
{
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.37"}}));
    const BetClv clv = ClosingLineValue(bet, MarginMethod::Basic);
    EXPECT_FALSE(clv.raw);
    EXPECT_FALSE(clv.fair);
    // The price does not depend on a book, so it is still given for the average price to use.
    EXPECT_DOUBLE_EQ(clv.price, 2.37);
}

// One record and the scores expected of it, with drawdown and profit in cents. At 10 on 2.0 a win
// adds 1000 and a loss takes 1000, which makes the running profit easy to follow by hand.
struct RecordRow {
    const char* label;
    std::vector<std::string> results; // singles of 10 at 2.0, in the order placed
    std::int64_t longest_losing_run;
    Cents max_drawdown;
    Cents profit;
};

class ScoresOfARecord : public testing::TestWithParam<RecordRow> {};

TEST_P(ScoresOfARecord, RunAndDrawdown)
{
    std::vector<Bet> bets;
    // The bets share one date, so their order comes from the list alone, and run and drawdown
    // depend on that order.
    for (const std::string& result : GetParam().results)
        bets.push_back(ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.0"}, {kResult, result}})));
    const Scores scores = Score(All(bets), MarginMethod::Basic);
    EXPECT_EQ(scores.longest_losing_run, GetParam().longest_losing_run);
    EXPECT_EQ(scores.max_drawdown, GetParam().max_drawdown);
    EXPECT_EQ(scores.profit, GetParam().profit);
}

// In the last record the running profit goes 1000, 0, 1000, 2000, 1000, 0, -1000: the drawdown is
// measured from 2000, not from the first peak, and comes to 3000. In the void record the two
// losses around the void make a run of 2.
INSTANTIATE_TEST_SUITE_P(Records, ScoresOfARecord, testing::Values(
    RecordRow{"no bets", {}, 0, 0, 0},
    RecordRow{"losses from the start fall below 0", {"lost", "lost", "won"}, 2, 2000, -1000},
    RecordRow{"void neither ends nor lengthens a run", {"won", "lost", "void", "lost", "won", "lost"}, 2, 2000, -1000},
    RecordRow{"open bets are not in the run", {"lost", "open", "lost", "won", "won", "won"}, 2, 2000, 1000},
    RecordRow{"drawdown from a later, higher peak", {"won", "lost", "won", "won", "lost", "lost", "lost"}, 3, 3000, -1000}),
    LabelName());

TEST(Scores, RatiosOfASmallRecord)
{
    // The third row has no result and is read as open.
    std::vector<Bet> bets{
        ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.5"}, {kResult, "won"}})),
        ReadRow(MakeRow({{kDate, "2021-01-03"}, {kStake, "30"}, {kOdds, "2.0"}, {kResult, "lost"}})),
        ReadRow(MakeRow({{kDate, "2021-01-04"}, {kStake, "20"}, {kOdds, "3.5"}})),
    };
    const Scores s = Score(All(bets), MarginMethod::Basic);
    EXPECT_EQ(s.bets, 3);
    EXPECT_EQ(s.settled, 2);
    EXPECT_EQ(s.open, 1);
    // Stake, returns and profit leave out the open bet, whose 2000 cents are counted in
    // open_stake.
    EXPECT_EQ(s.stake, 4000);
    EXPECT_EQ(s.open_stake, 2000);
    EXPECT_EQ(s.returns, 2500);
    EXPECT_EQ(s.profit, -1500);
    EXPECT_DOUBLE_EQ(*s.roi, -1500.0 / 4000);
    // One win out of the two settled bets; the open one is not in the divisor.
    EXPECT_DOUBLE_EQ(*s.strike_rate, 0.5);
    // The average price, unlike the strike rate, takes in the open bet.
    EXPECT_DOUBLE_EQ(*s.average_price, (2.5 + 2.0 + 3.5) / 3);
    // No row names a closing book, so the score is empty and not 0, which would read as having
    // matched the closing line.
    EXPECT_FALSE(s.clv_raw);
    EXPECT_EQ(CentsDecimal(s.profit), "-15.00");
}

TEST(Scores, GroupsByMonthTagAndKind)
{
    std::vector<Bet> bets{
        ReadRow(MakeRow({{kDate, "2021-01-02"}, {kStake, "10"}, {kOdds, "2.5"}, {kResult, "won"}, {kTags, "a;b"}})),
        ReadRow(MakeRow({{kDate, "2021-02-03 12:00"}, {kStake, "10"}, {kOdds, "2.0"}, {kSide, "lay"}, {kResult, "won"}, {kTags, "b"}})),
        ReadRow(MakeRow({{kDate, "2021-02-04"}, {kStake, "1"}, {kBetType, "trixie"}, {kLegs, "2.0;2.0;2.0"}})),
    };
    // Reduces the groups to key and bet count. The lists are compared in order, so the
    // expectations below fix the order of the groups too.
    const auto keys = [&](GroupBy by) {
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (const Group& g : ScoreGroups(All(bets), by, MarginMethod::Basic))
            found.emplace_back(g.key, g.scores.bets);
        return found;
    };
    using Keys = std::vector<std::pair<std::string, std::int64_t>>;
    // The second bet's date carries a time and still falls in the month of the third.
    EXPECT_EQ(keys(GroupBy::kMonth), (Keys{{"2021-01", 1}, {"2021-02", 2}}));
    // A bet counts once under each of its tags, so the counts add up to 4 for three bets, and the
    // untagged bet goes under the empty key.
    EXPECT_EQ(keys(GroupBy::kTag), (Keys{{"", 1}, {"a", 1}, {"b", 2}}));
    // The lay is grouped under "lay" and not among the singles, though it too has one selection.
    EXPECT_EQ(keys(GroupBy::kBetType), (Keys{{"lay", 1}, {"singles", 1}, {"trixie", 1}}));
    EXPECT_EQ(keys(GroupBy::kStatus), (Keys{{"open", 1}, {"settled", 2}}));
    // An unknown name gives no grouping instead of falling back to one.
    EXPECT_EQ(GroupByNamed("day"), std::nullopt);
}

struct FilterRow {
    const char* label;
    // Fields left out of the initializer ask nothing of the bet. Designated initializers must
    // follow the order in which Filter declares its fields.
    Filter filter;
    bool matches;
};

class FilterOfABet : public testing::TestWithParam<FilterRow> {};

TEST_P(FilterOfABet, Matches)
{
    // The row has a time of day to try the date bounds and no result, so the bet is open for the
    // two status cases.
    const Bet bet = ReadRow(MakeRow({{kDate, "2021-01-02 15:00"}, {kStake, "10"}, {kOdds, "2.5"}, {kBookmaker, "B365"},
                                     {kSport, "football"}, {kMarket, "1X2"}, {kTags, "value"}}));
    EXPECT_EQ(Matches(GetParam().filter, bet), GetParam().matches);
}

// The upper date takes in its whole day: the bet placed at 15:00 matches "2021-01-02", although as
// plain text its date sorts after that.
INSTANTIATE_TEST_SUITE_P(Filters, FilterOfABet, testing::Values(
    FilterRow{"nothing asked", {}, true},
    FilterRow{"to the day it was placed", {.to = "2021-01-02"}, true},
    FilterRow{"from the day after", {.from = "2021-01-03"}, false},
    FilterRow{"bookmaker", {.bookmaker = "B365"}, true},
    FilterRow{"other bookmaker", {.bookmaker = "WH"}, false},
    FilterRow{"sport and market", {.sport = "football", .market = "1X2"}, true},
    FilterRow{"tag", {.tag = "value"}, true},
    FilterRow{"other tag", {.tag = "hunch"}, false},
    FilterRow{"bet type", {.bet_type = "singles"}, true},
    FilterRow{"settled only", {.status = "settled"}, false},
    FilterRow{"open only", {.status = "open"}, true}),
    LabelName());

} // namespace
} // namespace kestrane::test
