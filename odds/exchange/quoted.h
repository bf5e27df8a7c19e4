#pragma once
// The fractions that bookmakers conventionally quote (4/6, 85/40, 100/30 ...),
// from 1/10 to 1000/1, and the one nearest a price.

#include "odds/error.h"
#include "odds/exchange/ladder.h"

#include <optional>
#include <span>
#include <string>

namespace kestrane::exchange {

struct QuotedPrice {
    int num; // the winnings on a stake of `den`
    int den;
    friend bool operator==(const QuotedPrice&, const QuotedPrice&) = default;
};

// Every conventional fraction, shortest price first; evens is 1/1.
//   QuotedPrices().front() -> 1/10   QuotedPrices().back() -> 1000/1
std::span<const QuotedPrice> QuotedPrices();

// The conventional fraction for `price` (EU odds above 1 and at most
// kHighestOdds, exactly: a double as the decimal it reads as). Nearest:
// the one whose implied probability, den / (num + den), is nearest the
// price's; of two as near, the shorter price. Up (down): the price's own
// fraction when it is one, else the next longer (shorter) one. An Exchange error
// for a price outside the limits, or when no fraction lies that way.
//   QuotedFor(1.67, kNearest) -> 4/6   QuotedFor(2.0, kNearest) -> 1/1   QuotedFor(3.2, kNearest) -> 9/4
//   QuotedFor(3.2, kDown) -> 85/40     QuotedFor(1.05, kNearest) -> 1/10
//   QuotedFor(5/3, kUp) -> 4/6         QuotedFor(138/47, kNearest) -> 15/8 (halfway to 2/1: the shorter)
//   QuotedFor(1.05, kDown) -> Exchange "no quoted price lies at or below a price under 1.1"
//   QuotedFor(1.0, kNearest) -> Exchange "the price must lie above 1 and at most 10000 for a quoted price"
Result<QuotedPrice> QuotedFor(const Price& price, Direction direction);

// The nearest conventional fraction written out; none for a price outside
// the limits.
//   QuotedText(1.67) -> "4/6"   QuotedText(3.2) -> "9/4"   QuotedText(1.0) -> nullopt
std::optional<std::string> QuotedText(const Price& price);

} // namespace kestrane::exchange
