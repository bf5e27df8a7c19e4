#pragma once
// A price handed in as a number, refused as kestrane-calc refuses the text
// it would have been typed as, so that the module and the command line give
// one message for one price.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::python {

// None for a finite price above 1; else the command line's message, naming
// the price by `name`. NaN stands for a field left empty; any other value
// is quoted as Python's repr() writes it.
//   PriceRefusal(1.5, "price 1")            -> none
//   PriceRefusal(0.5, "price 2")            -> "price 2 \"0.5\" is not above 1"
//   PriceRefusal(1.0, "the home price")     -> "the home price \"1.0\" is not above 1"
//   PriceRefusal(NaN, "price 3")            -> "price 3 is empty"
std::optional<std::string> PriceRefusal(double price, std::string_view name);

// PriceRefusal with its plain test where the caller's loop runs, for the
// books of a table: the message is worked out only for a price refused.
inline std::optional<std::string> PriceRefusalIn(double price, std::string_view name)
{
    if (price > 1 && price <= std::numeric_limits<double>::max())
        return std::nullopt;
    return PriceRefusal(price, name);
}

} // namespace kestrane::python
