// The settlement engine against a plainly written second settlement, on
// seeded random slips of every type: dead heats, Rule 4, each way, voids and
// open legs.

#include "tests/settle/settlemodel.h"

#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr int kSlips = 3000;

TEST(SettleProperty, AgreesWithTheModelToTheCent)
{
    std::mt19937_64 random(20261216);
    for (int n = 0; n < kSlips; ++n) {
        const test::ModelSlip slip = test::RandomSlip(random);
        const test::ModelSettlement expected = test::ModelSettle(slip);
        SlipTexts texts{.bet = slip.bet, .unit_stake = slip.stake, .terms = slip.terms};
        for (const test::ModelLeg& leg : slip.legs)
            texts.legs.push_back(leg.text);
        const Result<Slip> read = ReadSlip(texts, '.');
        ASSERT_TRUE(read.ok()) << test::BatchLine(slip) << ": " << read.error().message;
        const Result<Settlement> settlement = Settle(*read);
        ASSERT_TRUE(settlement.ok()) << test::BatchLine(slip) << ": " << settlement.error().message;
        const Settlement& settled = *settlement;
        ASSERT_EQ(settled.lines, expected.lines) << test::BatchLine(slip);
        ASSERT_EQ(settled.stake_cents, expected.stake_cents) << test::BatchLine(slip);
        ASSERT_EQ(settled.returns_cents, expected.returns_cents) << test::BatchLine(slip);
        ASSERT_EQ(settled.max_returns_cents, expected.max_returns_cents) << test::BatchLine(slip);
    }
}

} // namespace
} // namespace kestrane
