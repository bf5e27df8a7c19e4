#include "odds/exchange/bestcent.h"

#include <algorithm>

namespace kestrane::exchange {
namespace {

Whole SmallerProfit(const SharedOut& bet, std::int64_t stake)
{
    return std::min(bet.rises.At(stake), bet.falls.At(stake));
}

} // namespace

std::int64_t ProfitCents(Whole profit_parts, int net_commission, Whole cent_parts)
{
    if (profit_parts <= 0)
        return static_cast<std::int64_t>(NearestWhole(profit_parts, cent_parts));
    return static_cast<std::int64_t>(
        NearestScaled(profit_parts, kAllCommission - net_commission, cent_parts * kAllCommission));
}

std::int64_t BestCent(const SharedOut& bet)
{
    // Below the stake where the lines cross, the rising profit is the smaller
    // one and rises, and above it the falling one falls; a net commission
    // below all of it keeps the order of profits. So the largest smaller
    // profit lies at the whole cent below the crossing or the one above it.
    const Whole gap = bet.falls.at - bet.rises.at;
    const Whole closing = bet.rises.per_cent - bet.falls.per_cent;
    const auto below = static_cast<std::int64_t>(std::max<Whole>(FloorDiv(gap, closing), 0));
    return SmallerProfit(bet, below + 1) > SmallerProfit(bet, below) ? below + 1 : below;
}

} // namespace kestrane::exchange
