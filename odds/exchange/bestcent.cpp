#include "odds/exchange/bestcent.h"

namespace kestrane::exchange {
namespace {

template <class Int>
Int SmallerProfit(const SharedOutOf<Int>& bet, std::int64_t stake)
{
    const Int rises = bet.rises.At(stake);
    const Int falls = bet.falls.At(stake);
    return rises < falls ? rises : falls;
}

template <class Int>
std::int64_t ProfitCentsOf(const Int& profit_parts, int net_commission, const Int& cent_parts)
{
    if (profit_parts <= 0)
        return Narrowed(NearestWhole(profit_parts, cent_parts));
    return Narrowed(NearestScaled(profit_parts, Int(kAllCommission - net_commission),
                                  Int(cent_parts * kAllCommission)));
}

template <class Int>
std::int64_t BestCentOf(const SharedOutOf<Int>& bet)
{
    // Below the stake where the lines cross, the rising profit is the smaller
    // one and rises, and above it the falling one falls; a net commission
    // below all of it keeps the order of profits. So the largest smaller
    // profit lies at the whole cent below the crossing or the one above it.
    const Int gap = bet.falls.at - bet.rises.at;
    const Int closing = bet.rises.per_cent - bet.falls.per_cent;
    const Int crossing = FloorDiv(gap, closing);
    const std::int64_t below = crossing > 0 ? Narrowed(crossing) : 0;
    return SmallerProfit(bet, below + 1) > SmallerProfit(bet, below) ? below + 1 : below;
}

} // namespace

std::int64_t ProfitCents(Whole profit_parts, int net_commission, Whole cent_parts)
{
    return ProfitCentsOf(profit_parts, net_commission, cent_parts);
}

std::int64_t ProfitCents(const mpz_class& profit_parts, int net_commission, const mpz_class& cent_parts)
{
    return ProfitCentsOf(profit_parts, net_commission, cent_parts);
}

std::int64_t BestCent(const SharedOut& bet)
{
    return BestCentOf(bet);
}

std::int64_t BestCent(const SharedOutOf<mpz_class>& bet)
{
    return BestCentOf(bet);
}

} // namespace kestrane::exchange
