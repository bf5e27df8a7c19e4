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

Slip SlipOf(const std::string& bet, const std::string& terms, const std::vector<std::string>& legs)
{
    SlipTexts texts{.bet = bet, .unit_stake = "0.37", .terms = terms};
    texts.legs.assign(legs.begin(), legs.end());
    return ValueOrThrow(ReadSlip(texts, '.'));
}

void ExpectSame(const Slip& slip, const std::string& what)
{
    const Settlement plain = SettleLineByLine(slip, false);
    const Settlement cover = SettleByCover(slip);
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
                try {
                    ExpectSame(SlipOf(bet, terms, legs), std::string(bet) + " of " + std::to_string(count));
                } catch (const std::exception&) {
                    // A count the type does not take.
                }
            }
        }
    }
}

TEST(SettleByCover, TakesGmpWhereTheFiguresOutgrow128Bits)
{
    const std::vector<std::string> long_prices(8, "1.000000000000000001 won");
    const Slip big = SlipOf("goliath", "", long_prices);
    EXPECT_FALSE(CoverFitsIn128Bits(big));
    ExpectSame(big, "goliath of long decimals");
    const Slip each_way = SlipOf("goliath", "1/5:3", long_prices);
    EXPECT_FALSE(CoverFitsIn128Bits(each_way));
    ExpectSame(each_way, "goliath of long decimals each way");

    const std::vector<std::string> usual(8, "1.91 won");
    EXPECT_TRUE(CoverFitsIn128Bits(SlipOf("goliath", "1/5:3", usual)));
}

} // namespace
} // namespace kestrane
