#pragma once
// A price handed in as a number, refused as kestrane-calc refuses the text
// it would have been typed as, so that the module and the command line give
// one message for one price.

#include <limits>
#include <string>
#include <string_view>

namespace kestrane::python {

// Whether the command line takes the price: finite and above 1.
inline bool PriceTaken(double price)
{
    return price > 1 && price <= std::numeric_limits<double>::max();
}

// The command line's message for a price it does not take, naming the price
// by `name`. NaN stands for a field left empty; any other value is quoted as
// Python's repr() writes it.
//   PriceRefusal(0.5, "price 2")        -> "price 2 \"0.5\" is not above 1"
//   PriceRefusal(1.0, "the home price") -> "the home price \"1.0\" is not above 1"
//   PriceRefusal(NaN, "price 3")        -> "price 3 is empty"
std::string PriceRefusal(double price, std::string_view name);

} // namespace kestrane::python
