#pragma once
// The Arbitrage Calculator's engine: the stakes that pay the same whichever
// outcome wins, and the profit that is sure.

#include "engine/stop.h"
#include "odds/error.h"

#include <array>
#include <optional>

namespace kestrane::engine {

// outcomes: 2, 3 or 4 (held to that range); odds: EU odds of each outcome,
// only the first `outcomes` read; multiplier: 1..99999, the stake scale.
struct ArbitrageInput {
    int outcomes = 3;
    std::array<double, 4> odds{};
    int multiplier = 100;
};

// The steps in the order the figures are worked out: the scaled sum of the
// prices, each stake, the total, each win pay, the profit.
enum class ArbitrageStep { Sum, Stake, Total, WinPay, Profit };

// Every figure is rounded to cents, as shown. The total comes from the
// unrounded stakes, so it can differ by a cent from the sum of the stakes;
// the profit is the first win pay less the total. profitable is the
// unrounded profit above 0 (exactly 0 is no profit); it is set only when
// nothing stopped.
struct ArbitrageStakes {
    int outcomes = 0;
    std::array<double, 4> stakes{};
    double total = 0;
    std::array<double, 4> winPays{};
    double profit = 0;
    bool profitable = false;
    std::optional<Stop<ArbitrageStep>> stopped;

    // Whether the figure of `step` for that outcome (0 for the total and the
    // profit) was worked out.
    //   {stopped at Stake 1}.Has(ArbitrageStep::Stake, 0) -> true
    //   {stopped at Stake 1}.Has(ArbitrageStep::Total)    -> false
    bool Has(ArbitrageStep step, std::size_t column = 0) const
    {
        return !stopped || step < stopped->step || (step == stopped->step && column < stopped->column);
    }
};

// The stakes for one sure profit. A price of 0 or below among the first
// `outcomes` refuses the input (ErrorKind::Input) before any figure; an
// arithmetic failure part way keeps the figures before it (stopped).
//   Arbitrage({2, {2.10, 2.10}, 100}) -> stakes 200 200, total 400, win pays 420 420, profit 20, profitable
//   Arbitrage({2, {2.00, 2.00}, 100}) -> ..., profit 0, not profitable
//   Arbitrage({3, {2.5, 3.4, 0}, 100}) -> Input error "odds 3 is not above 0"
//   Arbitrage({2, {2, 1e-16}, 100}) -> stake 1 100, stopped at Stake 1: "Invalid floating point operation"
Result<ArbitrageStakes> Arbitrage(const ArbitrageInput& input);

} // namespace kestrane::engine
