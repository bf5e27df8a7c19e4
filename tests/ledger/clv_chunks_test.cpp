// ClosingLineValues works a long list out in chunks on several threads:
// every bet's figures must be the ones ClosingLineValue gives it alone, to
// the bit, so that the scores summed from them are the serial scores.

#include "ledger/clv.h"
#include "ledger/scores.h"
#include "odds/margin/method.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace kestrane::test {
namespace {

using namespace ledger;

std::string Hundredths(int h) { return std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100); }

// Singles, doubles and lays with two- to four-way closing books (some without
// one, some naming an outcome past the book), enough for several chunks.
const std::vector<Bet>& ManyBets()
{
    static const std::vector<Bet> bets = [] {
        std::mt19937_64 random(20210102);
        const auto pick = [&random](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
        std::vector<Bet> made(60000);
        for (Bet& bet : made) {
            const int kind = pick(0, 2);
            bet.side = kind == 2 ? Side::kLay : Side::kSlip;
            bet.bet_type = kind == 1 ? "doubles" : "singles";
            bet.total_stake_cents = pick(1, 20000);
            for (int leg = 0; leg < (kind == 1 ? 2 : 1); ++leg) {
                LedgerLeg& l = bet.legs.emplace_back();
                l.price_num = std::to_string(pick(101, 1500));
                l.price_den = "100";
                if (pick(0, 5) == 0)
                    continue;
                const int size = pick(2, 4);
                for (int i = 0; i < size; ++i)
                    l.closing += (i == 0 ? "" : " ") + Hundredths(pick(105, 1200));
                l.outcome = pick(1, size + 1);
            }
        }
        return made;
    }();
    return bets;
}

bool SameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0);
}

class ClosingLineValuesInChunks : public testing::TestWithParam<MarginMethod> {};

TEST_P(ClosingLineValuesInChunks, GiveEachBetItsOwnFigures)
{
    const std::vector<Bet>& bets = ManyBets();
    std::vector<const Bet*> all;
    for (const Bet& bet : bets)
        all.push_back(&bet);
    const std::vector<BetClv> chunked = ClosingLineValues(all, GetParam());
    ASSERT_EQ(chunked.size(), bets.size());
    int with_fair = 0;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const BetClv alone = ClosingLineValue(bets[i], GetParam());
        ASSERT_TRUE(SameBits(chunked[i].price, alone.price)) << "bet " << i;
        ASSERT_TRUE(SameBits(chunked[i].raw, alone.raw)) << "bet " << i;
        ASSERT_TRUE(SameBits(chunked[i].fair, alone.fair)) << "bet " << i;
        with_fair += alone.fair.has_value();
    }
    EXPECT_GT(with_fair, 10000) << "too few bets with a fair CLV to show anything";
}

INSTANTIATE_TEST_SUITE_P(Methods, ClosingLineValuesInChunks,
                         testing::Values(MarginMethod::Basic, MarginMethod::Shin, MarginMethod::Power, MarginMethod::Goto),
                         [](const testing::TestParamInfo<MarginMethod>& info) {
                             return std::string(MarginMethodName(info.param));
                         });

} // namespace
} // namespace kestrane::test
