#include "odds/exchange/ladder.h"

#include "odds/cents.h"
#include "odds/exchange/exactunits.h"

#include <algorithm>
#include <array>
#include <string>

namespace kestrane::exchange {
namespace {

// Each band of the ladder: its prices lie from `from` (exclusive, but for
// the first band) to `to`, `step` apart, all in hundredths.
struct Band {
    int from;
    int to;
    int step;
};

constexpr std::array<Band, 10> kBands{{
    {100, 200, 1},
    {200, 300, 2},
    {300, 400, 5},
    {400, 600, 10},
    {600, 1000, 20},
    {1000, 2000, 50},
    {2000, 3000, 100},
    {3000, 5000, 200},
    {5000, 10000, 500},
    {10000, 100000, 1000},
}};

constexpr std::size_t CountPrices()
{
    std::size_t count = 0;
    for (const Band& band : kBands)
        count += static_cast<std::size_t>((band.to - band.from) / band.step);
    return count;
}

constexpr auto kLadder = [] {
    std::array<int, CountPrices()> prices{};
    std::size_t i = 0;
    for (const Band& band : kBands) {
        for (int price = band.from + band.step; price <= band.to; price += band.step)
            prices[i++] = price;
    }
    return prices;
}();

// The ladder's index of a price on it; an Exchange error for a price off it.
Result<int> IndexOf(int hundredths)
{
    const auto at = std::lower_bound(kLadder.begin(), kLadder.end(), hundredths);
    if (at == kLadder.end() || *at != hundredths)
        return Fail(ErrorKind::Exchange, CentsText(hundredths, '.') + " is not a price on the exchange ladder");
    return static_cast<int>(at - kLadder.begin());
}

} // namespace

std::span<const int> ExchangeLadder()
{
    return kLadder;
}

bool OnLadder(int hundredths)
{
    return std::binary_search(kLadder.begin(), kLadder.end(), hundredths);
}

Result<int> SnapToLadder(const Price& price, Direction direction)
{
    // In hundredths of a price's denominator: a tick t stands at t * den.
    const Whole units = price.num * 100;
    const Whole den = price.den;
    if (!(units >= 101 * den && units <= 100000 * den))
        return Fail(ErrorKind::Exchange, "the price must lie from 1.01 to 1000 to be on the exchange ladder");
    // The first ladder price at or above the price.
    const auto above = std::lower_bound(kLadder.begin(), kLadder.end(), units,
                                        [den](int tick, Whole value) { return tick * den < value; });
    if (*above * den == units || direction == Direction::kUp)
        return *above;
    const int below = *(above - 1);
    if (direction == Direction::kDown)
        return below;
    return units - below * den <= *above * den - units ? below : *above;
}

Result<int> StepTicks(int hundredths, int ticks)
{
    const Result<int> from = IndexOf(hundredths);
    if (!from)
        return Fail(from.error());
    const long index = static_cast<long>(*from) + ticks;
    if (index < 0 || index >= static_cast<long>(kLadder.size()))
        return Fail(ErrorKind::Exchange, std::to_string(ticks) + " ticks from there leave the exchange ladder (1.01 to 1000)");
    return kLadder[static_cast<std::size_t>(index)];
}

Result<int> TicksBetween(int from, int to)
{
    // Of two prices off the ladder, the one counted to is named.
    const Result<int> end = IndexOf(to);
    if (!end)
        return Fail(end.error());
    const Result<int> start = IndexOf(from);
    if (!start)
        return Fail(start.error());
    return *end - *start;
}

} // namespace kestrane::exchange
