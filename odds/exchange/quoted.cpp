#include "odds/exchange/quoted.h"

#include "odds/exchange/exactunits.h"

#include <algorithm>
#include <array>

namespace kestrane::exchange {
namespace {

// The conventional quotes, as bookmakers write them (4/6, not 2/3).
constexpr std::array<QuotedPrice, 79> kQuoted{{
    {1, 10},  {1, 9},   {1, 8},   {2, 15},  {1, 7},   {2, 13},  {1, 6},   {2, 11},  {1, 5},   {2, 9},
    {1, 4},   {2, 7},   {3, 10},  {1, 3},   {4, 11},  {2, 5},   {4, 9},   {1, 2},   {8, 15},  {4, 7},
    {8, 13},  {4, 6},   {8, 11},  {4, 5},   {5, 6},   {10, 11}, {1, 1},   {11, 10}, {6, 5},   {5, 4},
    {11, 8},  {6, 4},   {13, 8},  {7, 4},   {15, 8},  {2, 1},   {85, 40}, {9, 4},   {5, 2},   {11, 4},
    {3, 1},   {100, 30}, {7, 2},  {4, 1},   {9, 2},   {5, 1},   {11, 2},  {6, 1},   {13, 2},  {7, 1},
    {15, 2},  {8, 1},   {17, 2},  {9, 1},   {10, 1},  {11, 1},  {12, 1},  {14, 1},  {16, 1},  {18, 1},
    {20, 1},  {22, 1},  {25, 1},  {28, 1},  {33, 1},  {40, 1},  {50, 1},  {66, 1},  {80, 1},  {100, 1},
    {125, 1}, {150, 1}, {200, 1}, {250, 1}, {300, 1}, {400, 1}, {500, 1}, {750, 1}, {1000, 1},
}};

// The quote's EU odds, (num + den) / den, against a price: below 0, 0 or
// above 0 as the quote lies below, at or above it.
int Compare(const QuotedPrice& quote, const Price& price)
{
    const Whole scaled = static_cast<Whole>(quote.num + quote.den) * price.den;
    const Whole odds = price.num * quote.den;
    return scaled < odds ? -1 : (scaled == odds ? 0 : 1);
}

} // namespace

std::span<const QuotedPrice> QuotedPrices()
{
    return kQuoted;
}

Result<QuotedPrice> QuotedFor(const Price& price, Direction direction)
{
    if (!(price.num > price.den && price.num <= static_cast<Whole>(kHighestOdds) * price.den))
        return Fail(ErrorKind::Exchange, "the price must lie above 1 and at most 10000 for a quoted price");
    // The first quote at or above the price.
    const auto above = std::find_if(kQuoted.begin(), kQuoted.end(),
                                    [&price](const QuotedPrice& quote) { return Compare(quote, price) >= 0; });
    if (above != kQuoted.end() && Compare(*above, price) == 0)
        return *above;
    const bool has_below = above != kQuoted.begin();
    const bool has_above = above != kQuoted.end();
    if (direction == Direction::kUp) {
        if (!has_above)
            return Fail(ErrorKind::Exchange, "no quoted price lies at or above a price over 1001");
        return *above;
    }
    if (direction == Direction::kDown) {
        if (!has_below)
            return Fail(ErrorKind::Exchange, "no quoted price lies at or below a price under 1.1");
        return *(above - 1);
    }
    if (!has_below || !has_above)
        return has_below ? *(above - 1) : *above;
    const QuotedPrice below = *(above - 1);
    // Implied probabilities pb = den / (num + den) of the shorter quote and pa
    // of the longer one, around the price's 1/x: the shorter one is as near
    // or nearer when pb - 1/x <= 1/x - pa, that is x * (pb + pa) <= 2.
    const Whole eb = below.num + below.den;
    const Whole ea = above->num + above->den;
    const Whole lhs = price.num * (below.den * ea + above->den * eb);
    const Whole rhs = 2 * eb * ea * price.den;
    return lhs <= rhs ? below : *above;
}

std::optional<std::string> QuotedText(const Price& price)
{
    const Result<QuotedPrice> quote = QuotedFor(price, Direction::kNearest);
    if (!quote)
        return std::nullopt;
    return std::to_string(quote->num) + "/" + std::to_string(quote->den);
}

} // namespace kestrane::exchange
