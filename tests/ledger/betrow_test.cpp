// A bet's columns read, settled by the settlement engine and written back:
// what each kind of bet pays, the refusals that name the column, and rows
// that read back into the same bet.

#include "ledger/betrow.h"
#include "tests/ledger/rows.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace ledger;
using test::PrintTo;

// Reads bets from rows of text columns and checks the money that comes out, in whole cents. Each
// settling row runs through two tests: one compares stake, returns and status with the table, the
// other writes the bet out and reads it again. The refusal table feeds rows with a fault and looks
// for the words that name the column. A last test keeps the message short when the faulty text is
// huge.
struct SettleRow {
    const char* label;
    BetRow row;
    // All the money at risk, not the stake column: a trixie of 1 is four bets, so 400; an each-way
    // 15 is 3000; a lay of 10 at 3.0 risks its liability of 10 * (3 - 1), so 2000.
    std::int64_t total_stake;
    // What comes back including the stake, so a void single of 10 returns 1000. A bet that is
    // still open has 0 here, the same as a lost one; the settled flag tells them apart.
    std::int64_t returns;
    // True as soon as the result can no longer change: an acca with one lost leg is settled
    // although another leg is open.
    bool settled;
};

class BetRowSettles : public testing::TestWithParam<SettleRow> {};

TEST_P(BetRowSettles, AsTheEngineSettles)
{
    const SettleRow& c = GetParam();
    Result<Bet> bet = ReadBetRow(c.row);
    // Stops here on a refusal, since the lines below read the bet.
    ASSERT_TRUE(bet.ok()) << bet.error().message;
    EXPECT_EQ(bet->total_stake_cents, c.total_stake);
    EXPECT_EQ(bet->returns_cents, c.returns);
    EXPECT_EQ(bet->settled, c.settled);
}

TEST_P(BetRowSettles, ReadsBackFromTheRowItWrites)
{
    Result<Bet> bet = ReadBetRow(GetParam().row);
    ASSERT_TRUE(bet.ok());
    const BetRow written = WriteBetRow(*bet);
    Result<Bet> again = ReadBetRow(written);
    ASSERT_TRUE(again.ok()) << again.error().message;
    // Compared with the first written row and not with the table's row, so the writer may choose
    // its own spelling as long as that spelling is stable.
    EXPECT_EQ(WriteBetRow(*again), written);
    EXPECT_EQ(again->returns_cents, bet->returns_cents);
    EXPECT_EQ(again->total_stake_cents, bet->total_stake_cents);
    // An assertion, because the loop indexes both leg lists and needs them equally long.
    ASSERT_EQ(again->legs.size(), bet->legs.size());
    for (std::size_t i = 0; i < bet->legs.size(); ++i) {
        // Prices are compared as numerator and denominator, so a fraction such as 2/3 must survive
        // the trip exactly and not as a rounded decimal.
        EXPECT_EQ(again->legs[i].price_num, bet->legs[i].price_num);
        EXPECT_EQ(again->legs[i].price_den, bet->legs[i].price_den);
        EXPECT_EQ(again->legs[i].closing, bet->legs[i].closing);
        EXPECT_EQ(again->legs[i].outcome, bet->legs[i].outcome);
    }
}

// A date is required even where it has no effect on the settlement, so the rows share this one.
const std::string kDay = "2021-01-02";

// The trixie pays its one winning double, 1 * 2 * 3 = 6.00. Each way at 9/2 and 1/5 places at
// 9/10: 15 * 1.9 = 28.50, with the win half lost. The dead heat settles 5 of the 10 at 6.0, giving
// 30. Rule 4 cuts the profit of 80 by 25 per cent, so 60 + 10 = 70. Commission comes off winnings
// alone: the back bet gets 10 + 20 * 0.95 = 29, the winning lay 20 + 10 * 0.95 = 29.50.
INSTANTIATE_TEST_SUITE_P(Bets, BetRowSettles, testing::Values(
    SettleRow{"single of 10 at 2.37 won", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "2.37"}, {kResult, "won"}}), 1000, 2370, true},
    SettleRow{"single with no result is open", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "2.37"}}), 1000, 0, false},
    SettleRow{"single at US odds +150 won", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "+150"}, {kResult, "won"}}), 1000, 2500, true},
    SettleRow{"single void returns the stake", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "5/1"}, {kResult, "void"}}), 1000, 1000, true},
    SettleRow{"trixie of 1 with one loser", MakeRow({{kDate, kDay}, {kStake, "1"}, {kBetType, "trixie"}, {kLegs, "2.0 won;3.0 won;4.0 lost"}}), 400, 600, true},
    SettleRow{"acca with a lost leg is settled before the rest", MakeRow({{kDate, kDay}, {kStake, "5"}, {kBetType, "acca"}, {kLegs, "2.0 lost;3.0 open"}}), 500, 0, true},
    SettleRow{"each way single of 15 at 9/2 placed, 1/5 for 3", MakeRow({{kDate, kDay}, {kStake, "15"}, {kTerms, "1/5:3"}, {kOdds, "9/2"}, {kResult, "placed"}}), 3000, 2850, true},
    SettleRow{"dead heat of two at 5/1 pays half", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "5/1"}, {kResult, "won dh=2"}}), 1000, 3000, true},
    SettleRow{"Rule 4 of 25p at 8/1", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "8/1"}, {kResult, "won r4=25"}}), 1000, 7000, true},
    SettleRow{"2/3 won rounds down by default", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2/3"}, {kResult, "won"}}), 100, 166, true},
    SettleRow{"2/3 won rounded to the nearest cent", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2/3"}, {kResult, "won"}, {kRounding, "nearest"}}), 100, 167, true},
    SettleRow{"back 10 at 3.0 won, 5 percent commission", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "back"}, {kCommission, "5"}, {kResult, "won"}}), 1000, 2900, true},
    SettleRow{"back 10 at 3.0 lost", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "back"}, {kResult, "lost"}}), 1000, 0, true},
    SettleRow{"lay 10 at 3.0, the selection lost", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "lay"}, {kCommission, "5"}, {kResult, "lost"}}), 2000, 2950, true},
    SettleRow{"lay 10 at 3.0, the selection won", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "lay"}, {kResult, "won"}}), 2000, 0, true},
    SettleRow{"lay void returns the liability", MakeRow({{kDate, kDay}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "lay"}, {kResult, "void"}}), 2000, 2000, true},
    SettleRow{"lay open", MakeRow({{kDate, kDay}, {kStake, "4"}, {kOdds, "7/2"}, {kSide, "lay"}}), 1400, 0, false},
    SettleRow{"closing books on two legs of a double", MakeRow({{kDate, "2021-01-02 15:00"}, {kStake, "2"}, {kBetType, "doubles"}, {kLegs, "2.0 won;3.0 won"}, {kClosing, "1.9 1.9;2.8 1.4"}, {kOutcome, "1;1"}, {kTags, "b;a"}}), 200, 1200, true}),
    LabelName());

struct RefusedRow {
    const char* label;
    BetRow row;
    std::string message; // the message holds this
};

class BetRowRefuses : public testing::TestWithParam<RefusedRow> {};

TEST_P(BetRowRefuses, NamingTheColumn)
{
    Result<Bet> bet = ReadBetRow(GetParam().row);
    ASSERT_FALSE(bet.ok());
    // A fault in what was typed must be reported as an input error, whichever column it is in.
    EXPECT_EQ(bet.error().kind, ErrorKind::Input);
    // A search and not an equality, so a row can quote just the part that matters; the full
    // message is printed on failure.
    EXPECT_NE(bet.error().message.find(GetParam().message), std::string::npos) << bet.error().message;
}

// Outcomes count from 1, so 4 is beyond a book of three prices. A lay of 1.00 at 1.001 would risk
// 0.001, which is less than a cent, and is refused instead of being kept as a bet that risks 0.
// The last row would return 10^9 * 1000^3 = 10^18, or 10^20 cents, more than a 64-bit count of
// cents can hold, so the reader must refuse it and not wrap around.
INSTANTIATE_TEST_SUITE_P(Bets, BetRowRefuses, testing::Values(
    RefusedRow{"stake not a number", MakeRow({{kDate, kDay}, {kStake, "ten"}, {kOdds, "2"}}), "stake \"ten\" is not an amount in whole cents above 0"},
    RefusedRow{"stake of a tenth of a cent", MakeRow({{kDate, kDay}, {kStake, "1.001"}, {kOdds, "2.0"}}), "stake \"1.001\" is not an amount in whole cents above 0"},
    RefusedRow{"stake of 0", MakeRow({{kDate, kDay}, {kStake, "0"}, {kOdds, "2.0"}}), "stake \"0\" is not an amount"},
    RefusedRow{"stake empty", MakeRow({{kDate, kDay}, {kOdds, "2.0"}}), "stake is empty"},
    RefusedRow{"date empty", MakeRow({{kStake, "1"}, {kOdds, "2.0"}}), "date is empty"},
    RefusedRow{"date day first", MakeRow({{kDate, "02/01/2021"}, {kStake, "1"}, {kOdds, "2.0"}}), "date \"02/01/2021\" is not YYYY-MM-DD or YYYY-MM-DD HH:MM"},
    RefusedRow{"date of month 13", MakeRow({{kDate, "2021-13-01"}, {kStake, "1"}, {kOdds, "2.0"}}), "date \"2021-13-01\" is not"},
    RefusedRow{"odds that do not read", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "x"}}), "odds \"x\" is not a price above 1 (2.37, 5/1, +150)"},
    RefusedRow{"odds of 1", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "1.0"}}), "odds \"1.0\" is not a price above 1"},
    RefusedRow{"odds empty", MakeRow({{kDate, kDay}, {kStake, "1"}}), "odds is empty"},
    RefusedRow{"second leg's price", MakeRow({{kDate, kDay}, {kStake, "1"}, {kBetType, "doubles"}, {kLegs, "2.0 won;abc won"}}), "leg 2 price \"abc\" is not a price above 1"},
    RefusedRow{"result misspelt", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kResult, "wn"}}), "\"wn\" is not a result"},
    RefusedRow{"bet type misspelt", MakeRow({{kDate, kDay}, {kStake, "1"}, {kBetType, "yanke"}, {kLegs, "2.0;2.0;2.0;2.0"}}), "bet \"yanke\" is not a bet type"},
    RefusedRow{"too few legs for the type", MakeRow({{kDate, kDay}, {kStake, "1"}, {kBetType, "yankee"}, {kLegs, "2.0 won"}}), "a yankee takes 4 legs, not 1"},
    RefusedRow{"odds and legs both", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kLegs, "2.0 won"}}), "odds and result are for a single"},
    RefusedRow{"closing price that does not read", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kClosing, "2.25 x 3.32"}, {kOutcome, "1"}}), "closing price 2 \"x\""},
    RefusedRow{"closing book without an outcome", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kClosing, "2.25 3.40 3.32"}}), "outcome is needed: which of the closing book's 3 prices the bet is on"},
    RefusedRow{"outcome beyond the book", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kClosing, "2.25 3.40 3.32"}, {kOutcome, "4"}}), "outcome \"4\" is not a place from 1 to 3 in the closing book"},
    RefusedRow{"second leg's outcome", MakeRow({{kDate, kDay}, {kStake, "1"}, {kBetType, "doubles"}, {kLegs, "2.0;3.0"}, {kClosing, "1.9 1.9;2.8 1.4"}, {kOutcome, "1;x"}}), "leg 2 outcome \"x\""},
    RefusedRow{"more closing books than legs", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kClosing, "1.9 1.9;2.8 1.4"}}), "closing and outcome give one entry a leg"},
    RefusedRow{"side misspelt", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kSide, "bak"}}), "side \"bak\" is back or lay"},
    RefusedRow{"commission on a slip", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kCommission, "5"}}), "commission \"5\" is for an exchange bet"},
    RefusedRow{"commission above 100", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kSide, "back"}, {kCommission, "101"}}), "commission \"101\" is not a per cent from 0 to 100"},
    RefusedRow{"exchange bet placed", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kSide, "lay"}, {kResult, "placed"}}), "result \"placed\" of an exchange bet is won, lost, void or open"},
    RefusedRow{"lay that risks nothing", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "1.001"}, {kSide, "lay"}}), "odds \"1.001\" give a lay of 1.00 a liability of 0.00: a lay must risk at least 0.01"},
    RefusedRow{"exchange bet of two legs", MakeRow({{kDate, kDay}, {kStake, "1"}, {kLegs, "2.0;3.0"}, {kSide, "back"}}), "an exchange bet has one selection, not 2 legs"},
    RefusedRow{"exchange bet each way", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kSide, "back"}, {kTerms, "1/5:3"}}), "terms \"1/5:3\": an exchange bet has no each-way terms"},
    RefusedRow{"rounding misspelt", MakeRow({{kDate, kDay}, {kStake, "1"}, {kOdds, "2.0"}, {kRounding, "up"}}), "rounding \"up\" is down or nearest"},
    RefusedRow{"returns beyond what is kept", MakeRow({{kDate, kDay}, {kStake, "1000000000"}, {kBetType, "acca"}, {kLegs, "1000.0 won;1000.0 won;1000.0 won"}}), "is more than the ledger keeps"}),
    LabelName());

TEST(BetRowQuoting, QuotesAScreenfulOfALongText)
{
    // The trailing x makes the text no number at any length, so the refusal is about the stake
    // itself and its message has to quote it.
    Result<Bet> bet = ReadBetRow(MakeRow({{kDate, kDay}, {kStake, std::string(100000, '9') + "x"}, {kOdds, "2.0"}}));
    ASSERT_FALSE(bet.ok());
    // Proves that the quoted text is cut: the stake alone has 100001 characters.
    EXPECT_LT(bet.error().message.size(), 300u);
    // Searching backwards from position 0 can match at the start alone, so the message must open
    // with the column's name and the first digits of the text.
    EXPECT_EQ(bet.error().message.rfind("stake \"999", 0), 0u) << bet.error().message;
}

} // namespace
} // namespace kestrane::test
