#include "engine/arbitrage.h"

#include "engine/outcomes.h"

#include "odds/fperror.h"
#include "odds/rounding.h"


namespace kestrane::engine {

Result<ArbitrageStakes> Arbitrage(const ArbitrageInput& input)
{
    const Result<std::size_t> priced = PricedOutcomes(input.outcomes, input.odds);
    if (!priced)
        return Fail(priced.error());
    const std::size_t count = *priced;
    const std::array<double, 4>& odds = input.odds;

    ArbitrageStakes result;
    result.outcomes = static_cast<int>(count);
    ArbitrageStep at = ArbitrageStep::Sum;
    std::size_t column = 0;
    try {
        // e is one formula: the prices summed and multiplied with a 64-bit
        // significand, rounded to double once.
        long double sum = odds[0];
        for (std::size_t i = 1; i < count; ++i)
            sum = Add(sum, odds[i]);
        const double e = ToDouble(Mul(input.multiplier, sum));

        at = ArbitrageStep::Stake;
        std::array<double, 4> stakes{};
        for (column = 0; column < count; ++column) {
            stakes[column] = ToDouble(Div(e, odds[column]));
            result.stakes[column] = RoundToCents(stakes[column]);
        }

        // The total comes from the unrounded stakes.
        at = ArbitrageStep::Total;
        column = 0;
        long double total = stakes[0];
        for (std::size_t i = 1; i < count; ++i)
            total = Add(total, stakes[i]);
        const double t = ToDouble(total);
        result.total = RoundToCents(t);

        at = ArbitrageStep::WinPay;
        double firstWinPay = 0;
        for (column = 0; column < count; ++column) {
            const double winPay = ToDouble(Mul(stakes[column], odds[column]));
            if (column == 0)
                firstWinPay = winPay;
            result.winPays[column] = RoundToCents(winPay);
        }

        at = ArbitrageStep::Profit;
        column = 0;
        const double profit = ToDouble(Sub(firstWinPay, t));
        result.profit = RoundToCents(profit);
        result.profitable = profit > 0;
    } catch (const ErrorException& e) {
        result.stopped = Stop<ArbitrageStep>{at, column, {ErrorKind::Arithmetic, e.what()}};
    }
    return result;
}

} // namespace kestrane::engine
