// Settling by cover against settling line by line: the same figures, exactly,
// on seeded random slips of every type, on the big covers, and on slips whose
// figures outgrow 128 bits and take the GMP integers.

#include "tests/settle/settlemodel.h"

#include "odds/settle/cover.h"
#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane {
namespace {

Result<Slip> ReadSlipOf(const std::string& bet, const std::string& terms, const std::vector<std::string>& legs)
{
    SlipTexts texts{.bet = bet, .unit_stake = "0.37", .terms = terms};
    texts.legs.assign(legs.begin(), legs.end());
    return ReadSlip(texts, '.');
}

// A slip the test knows to read.
Slip SlipOf(const std::string& bet, const std::string& terms, const std::vector<std::string>& legs)
{
    return ValueOrThrow(ReadSlipOf(bet, terms, legs));
}

void ExpectSame(const Slip& slip, const std::string& what)
{
    const Result<Settlement> plain_settled = SettleLineByLine(slip, false);
    const Result<Settlement> cover_settled = SettleByCover(slip);
    ASSERT_TRUE(plain_settled.ok()) << what << ": " << plain_settled.error().message;
    ASSERT_TRUE(cover_settled.ok()) << what << ": " << cover_settled.error().message;
    const Settlement& plain = *plain_settled;
    const Settlement& cover = *cover_settled;
    EXPECT_EQ(cover.lines, plain.lines) << what;
    EXPECT_EQ(cover.stake_cents, plain.stake_cents) << what;
    EXPECT_EQ(cover.returns, plain.returns) << what;
    EXPECT_EQ(cover.max_returns, plain.max_returns) << what;
    EXPECT_EQ(cover.returns_cents, plain.returns_cents) << what;
    EXPECT_EQ(cover.max_returns_cents, plain.max_returns_cents) << what;
    EXPECT_EQ(cover.profit_cents, plain.profit_cents) << what;
}

TEST(SettleByCover, EqualsLineByLineOnRandomSlips)
{
    std::mt19937_64 random(20270104);
    for (int n = 0; n < 3000; ++n) {
        const test::ModelSlip model = test::RandomSlip(random);
        std::vector<std::string> legs;
        for (const test::ModelLeg& leg : model.legs)
            legs.push_back(leg.text);
        ExpectSame(SlipOf(model.bet, model.terms, legs), test::BatchLine(model));
    }
}

// Every leg count of the covers that take a range, up to fourteen legs, with
// every result among them, each way and not.
TEST(SettleByCover, EqualsLineByLineOnEveryLegCount)
{
    const std::vector<std::string> pool{"5/1 won",  "1.91 placed pos=2", "4/6 lost", "+250 void", "3/1 open",
                                        "7/2 won dh=2 r4=15", "11/10 placed pos=3 dh=3", "13/8 won"};
    for (const char* bet : {"singles", "doubles", "trebles", "4folds", "acca", "14folds"}) {
        for (int count = 1; count <= kMostLegs; ++count) {
            std::vector<std::string> legs;
            for (int i = 0; i < count; ++i)
                legs.push_back(pool[static_cast<std::size_t>(i * 3 % 8)]);
            for (const char* terms : {"", "1/5:3"}) {
                const Result<Slip> slip = ReadSlipOf(bet, terms, legs);
                if (!slip.ok())
                    continue; // a count the type does not take
                ExpectSame(*slip, std::string(bet) + " of " + std::to_string(count));
            }
        }
    }
}

TEST(SettleByCover, TakesGmpWhereTheFiguresOutgrow128Bits)
{
    const std::vector<std::string> long_prices(8, "1.000000000000000001 won");
    const Slip big = SlipOf("goliath", "", long_prices);
    EXPECT_FALSE(ValueOrThrow(CoverFitsIn128Bits(big)));
    ExpectSame(big, "goliath of long decimals");
    const Slip each_way = SlipOf("goliath", "1/5:3", long_prices);
    EXPECT_FALSE(ValueOrThrow(CoverFitsIn128Bits(each_way)));
    ExpectSame(each_way, "goliath of long decimals each way");

    const std::vector<std::string> usual(8, "1.91 won");
    EXPECT_TRUE(ValueOrThrow(CoverFitsIn128Bits(SlipOf("goliath", "1/5:3", usual))));
}

// A slip that reads but does not settle is refused alike both ways, and by
// the 128-bit check, whichever leg and half the refusal is on.
TEST(SettleByCover, RefusesAsLineByLineDoes)
{
    const struct {
        const char* terms;
        std::vector<std::string> legs;
        const char* message;
    } rows[] = {
        {"", {"5/1 won", "2/1 lost terms=1/4:2", "3/1 won"}, "leg 2: its own each-way terms need an each-way slip"},
        {"1/5:3", {"5/1 won", "2/1 lost", "1.9 push"}, "leg 3: push settles win only, not each way"},
        {"1/5:3", {"1.9 ah=-0.25 score=1-1", "2/1 lost", "3/1 won"}, "leg 1: half-lost settles win only, not each way"},
    };
    for (const auto& row : rows) {
        const Slip slip = SlipOf("trixie", row.terms, row.legs);
        const Error refused{ErrorKind::Settle, row.message};
        const Result<Settlement> plain = SettleLineByLine(slip, true);
        const Result<Settlement> cover = SettleByCover(slip);
        const Result<bool> fits = CoverFitsIn128Bits(slip);
        ASSERT_FALSE(plain.ok()) << row.message;
        ASSERT_FALSE(cover.ok()) << row.message;
        ASSERT_FALSE(fits.ok()) << row.message;
        EXPECT_EQ(plain.error(), refused);
        EXPECT_EQ(cover.error(), refused);
        EXPECT_EQ(fits.error(), refused);
    }
}

} // namespace
} // namespace kestrane
