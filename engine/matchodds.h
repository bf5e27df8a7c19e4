#pragma once
// The Odds Calculator's engine: prices for six markets from two teams' records.

#include "engine/stop.h"
#include "odds/fraction.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrane::engine {

// Home wins, draws, losses, then away wins, draws, losses.
struct MatchOddsInput {
    std::array<std::int32_t, 6> counts{};
};

// The markets in column order: 1, X, 2, 1X, X2, 12.
inline constexpr std::size_t kMarkets = 6;

// The steps: the counts smoothed and summed (before any market), then for
// each market in turn its EU odds, UK odds, US odds and probability.
enum class MatchOddsStep { Counts, EU, UK, US, Probability };

// One market's figures: the odds against its k results out of the total T.
//   eu: 1 + (T - k) / k rounded to cents; uk: (T - k)/k reduced by SimplifyFrac;
//   us: the moneyline of uk; probability: 100 k / T rounded to a whole per cent
struct MarketOdds {
    double eu = 0;
    Fraction uk;
    std::int32_t us = 0;
    std::int64_t probability = 0;
};

struct MatchOdds {
    std::array<MarketOdds, kMarkets> markets{};
    std::optional<Stop<MatchOddsStep>> stopped;

    // Whether the figure of `step` in that market was worked out; the
    // markets are worked out one after another, each in step order.
    //   {stopped at US of market 2}.Has(2, MatchOddsStep::UK) -> true
    //   {stopped at US of market 2}.Has(3, MatchOddsStep::EU) -> false
    bool Has(std::size_t market, MatchOddsStep step) const
    {
        if (!stopped)
            return true;
        if (stopped->step == MatchOddsStep::Counts)
            return false;
        return market < stopped->column || (market == stopped->column && step < stopped->step);
    }
};

// A zero count adds one to every count (each test sees the increases before
// it); the market counts are then H = hw + al, D = hd + ad, A = aw + hl,
// D + H, D + A, A + H out of T, the sum of all six. Every sum must fit 32
// bits. A failure keeps the figures before it (stopped).
//   MatchOddsOf({0, 0, 0, 0, 0, 0})   -> 1: eu 3, uk 2/1, us 200, 33 % ... 12: eu 1.5, uk 1/2, us -200, 67 %
//   MatchOddsOf({10, 5, 5, 6, 6, 8})  -> eu 2.22 3.64 3.64 1.38 1.82 1.38, ...
//   MatchOddsOf({1, 1, 1, 1, 1, -1})  -> stopped at EU of market 0 (1): "Floating point division by zero" (H = 0)
//   MatchOddsOf({2147483647, 1, 1, 1, 1, 1}) -> stopped at Counts: "Invalid floating point operation"
MatchOdds MatchOddsOf(const MatchOddsInput& input);

} // namespace kestrane::engine
