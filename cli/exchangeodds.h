#pragma once
// Reading the exchange commands' prices: exactly, as the sums take them.

#include "odds/exchange/price.h"

#include <string>

namespace kestrane::cli {

// The field's text read by ReadExchangePrice; a text it refuses is
// an Input error with its message.
//   ReadExchangeOdds("4/6", "the back odds", '.') -> 5/3
//   ReadExchangeOdds("x", "the back odds", '.') -> Input "the back odds \"x\": not a price (as 5/1, 6.0 or +500)"
exchange::Price ReadExchangeOdds(const std::string& text, const std::string& name, char separator);

} // namespace kestrane::cli
