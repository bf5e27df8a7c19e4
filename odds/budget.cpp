#include "odds/budget.h"

#include "odds/nearestdouble.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrane {
namespace {

using Wide = unsigned __int128;

// Every price as a whole number of 2^-52: exact, since a double of 1 or more
// has no bits below 2^-52. Returns are compared as units times these.
constexpr int kScaleBits = 52;

Wide Scaled(double odds)
{
    int exponent = 0;
    const double fraction = std::frexp(odds, &exponent); // odds = fraction * 2^exponent, exponent >= 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    return static_cast<Wide>(mantissa) << (exponent - 1);
}

Wide CeilDiv(Wide a, Wide b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

Status Check(std::int64_t total_cents, std::int64_t unit_cents, std::span<const double> odds)
{
    if (odds.size() < kFewestOutcomes || odds.size() > kMostOutcomes)
        return Fail(ErrorKind::Budget, "a book has 2 to 30 outcomes, not " + std::to_string(odds.size()));
    for (const double price : odds) {
        if (!(price > 1 && price <= kHighestBudgetOdds))
            return Fail(ErrorKind::Budget, "a price must lie above 1 and at most 100000000");
    }
    if (total_cents < 1 || total_cents > kMostBudgetCents)
        return Fail(ErrorKind::Budget, "the total must lie from 0.01 to 10000000000.00");
    if (unit_cents < 1)
        return Fail(ErrorKind::Budget, "the rounding must be at least 0.01");
    if (total_cents / unit_cents < static_cast<std::int64_t>(odds.size()))
        return Fail(ErrorKind::Budget, "the total does not cover one rounding unit on each outcome");
    return Ok();
}

// The fewest units on each outcome that return at least `target`.
std::vector<Wide> FewestUnits(Wide target, const std::vector<Wide>& prices)
{
    std::vector<Wide> units;
    units.reserve(prices.size());
    for (const Wide price : prices)
        units.push_back(CeilDiv(target, price));
    return units;
}

Wide Sum(const std::vector<Wide>& values)
{
    Wide sum = 0;
    for (const Wide v : values)
        sum += v;
    return sum;
}

// The largest smallest return reached with `budget_units` units.
//
// It starts from the fewest units that reach some return the budget surely
// reaches; every unit of those is needed for any larger smallest return.
// Raising the return by d costs at most d times the sum of 1/price, plus one
// unit per outcome for the rounding up, so a raise that leaves that unit per
// outcome spare is always affordable: one or two such raises leave at most two
// units per outcome. Then each step gives the outcome with the smallest
// return (the first of equals) enough units to pass the next smallest, or
// what units are left; each unit so given is again one that any larger
// smallest return needs, so the last smallest return is the largest there is.
Wide BestSmallestReturn(Wide budget_units, const std::vector<Wide>& prices)
{
    const Wide outcomes = prices.size();
    long double inverse_sum = 0;
    for (const Wide price : prices)
        inverse_sum += 1 / static_cast<long double>(price);

    Wide target = 0;
    std::vector<Wide> units(prices.size(), 0);
    Wide left = budget_units;
    for (int raise = 0; raise < 4 && left > 2 * outcomes; ++raise) {
        // A little under the raise that the spare units pay for, as the sums
        // in extended precision are not exact.
        const long double raise_by = static_cast<long double>(left - outcomes) / inverse_sum * (1 - 1e-15L);
        const std::vector<Wide> raised = FewestUnits(target + static_cast<Wide>(raise_by), prices);
        const Wide spent = Sum(raised);
        if (spent > budget_units)
            break; // cannot happen; the steps below find the return all the same
        target += static_cast<Wide>(raise_by);
        units = raised;
        left = budget_units - spent;
    }
    for (;;) {
        std::size_t lowest = 0;
        for (std::size_t i = 1; i < units.size(); ++i) {
            if (units[i] * prices[i] < units[lowest] * prices[lowest])
                lowest = i;
        }
        if (left == 0)
            return units[lowest] * prices[lowest];
        Wide next = ~static_cast<Wide>(0);
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (i != lowest)
                next = std::min(next, units[i] * prices[i]);
        }
        const Wide step = std::min(next / prices[lowest] + 1 - units[lowest], left);
        units[lowest] += step;
        left -= step;
    }
}

// target / 2^52 cents as the double nearest in money; negative when `negative`.
double Money(Wide magnitude, bool negative)
{
    const double value = NearestDouble(magnitude, std::uint64_t{100} << kScaleBits);
    return negative ? -value : value;
}

double Profit(Wide scaled_return, Wide scaled_staked)
{
    return scaled_return >= scaled_staked ? Money(scaled_return - scaled_staked, false)
                                          : Money(scaled_staked - scaled_return, true);
}

} // namespace

Result<BudgetSplit> SplitBudget(std::int64_t total_cents, std::int64_t unit_cents, std::span<const double> odds)
{
    if (Status checked = Check(total_cents, unit_cents, odds); !checked.ok())
        return Fail(std::move(checked).error());
    std::vector<Wide> prices;
    prices.reserve(odds.size());
    for (const double price : odds)
        prices.push_back(Scaled(price));
    const Wide budget_units = static_cast<Wide>(total_cents / unit_cents);

    const std::vector<Wide> units = FewestUnits(BestSmallestReturn(budget_units, prices), prices);

    BudgetSplit split;
    Wide lowest = ~static_cast<Wide>(0);
    Wide highest = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto stake = static_cast<std::int64_t>(units[i]) * unit_cents;
        const Wide scaled_return = static_cast<Wide>(stake) * prices[i];
        split.stakes.push_back(stake);
        split.returns.push_back(Money(scaled_return, false));
        split.staked += stake;
        lowest = std::min(lowest, scaled_return);
        highest = std::max(highest, scaled_return);
    }
    const Wide scaled_staked = static_cast<Wide>(split.staked) << kScaleBits;
    split.min_profit = Profit(lowest, scaled_staked);
    split.max_profit = Profit(highest, scaled_staked);
    return split;
}

} // namespace kestrane
