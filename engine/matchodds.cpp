#include "engine/matchodds.h"

#include "odds/fperror.h"
#include "odds/rounding.h"

namespace kestrane::engine {
namespace {

// A zero count means no evidence yet; one more result of every kind keeps each
// market priced. Each test sees the increases before it, so a negative count
// can reach zero and add one again.
void SmoothZeros(std::array<std::int32_t, 6>& counts)
{
    for (std::int32_t& tested : counts) {
        if (tested != 0)
            continue;
        for (std::int32_t& count : counts)
            count = Fit32(std::int64_t{count} + 1);
    }
}

} // namespace

MatchOdds MatchOddsOf(const MatchOddsInput& input)
{
    MatchOdds result;
    MatchOddsStep at = MatchOddsStep::Counts;
    std::size_t market = 0;
    try {
        // Sums are formed exactly in 64 bits, where no count or sum can
        // overflow, and must fit 32 (Fit32): beyond them the prices would be
        // made of the low bits of the true sums.
        std::array<std::int32_t, 6> counts = input.counts;
        SmoothZeros(counts);
        const auto [hw, hd, hl, aw, ad, al] = counts;
        const std::int32_t home = Fit32(std::int64_t{hw} + al);
        const std::int32_t draw = Fit32(std::int64_t{hd} + ad);
        const std::int32_t away = Fit32(std::int64_t{aw} + hl);
        const std::int32_t total = Fit32(std::int64_t{hw} + hd + hl + aw + ad + al);
        const std::int32_t marketCounts[kMarkets] = {
            home, draw, away, Fit32(std::int64_t{draw} + home), Fit32(std::int64_t{draw} + away),
            Fit32(std::int64_t{away} + home)};

        for (market = 0; market < kMarkets; ++market) {
            MarketOdds& figures = result.markets[market];
            const std::int32_t k = marketCounts[market];
            // The odds against k results out of the total.
            at = MatchOddsStep::EU;
            const Fraction odds = SimplifyFrac(Fit32(std::int64_t{total} - k), k);
            figures.eu = RoundToCents(ToDouble(Add(Div(odds.num, odds.den), 1)));
            at = MatchOddsStep::UK;
            figures.uk = odds;
            at = MatchOddsStep::US;
            figures.us = UKToUS(odds.num, odds.den);
            at = MatchOddsStep::Probability;
            figures.probability = RoundToWhole(Mul(Div(k, total), 100));
        }
    } catch (const ErrorException& e) {
        result.stopped = Stop<MatchOddsStep>{at, market, {ErrorKind::Arithmetic, e.what()}};
    }
    return result;
}

} // namespace kestrane::engine
