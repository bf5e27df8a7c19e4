#pragma once
// A book's prices as the user types them.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrane {

struct PricesRead {
    std::vector<double> prices;       // EU odds, in the order given; empty on error
    std::optional<std::string> error; // names the first price that cannot be used
};

// Each text read as an odds field is read (EditToDec: EU, UK or US odds); a
// book needs 2 to 30 prices, each above 1.
//   ReadPrices({"4/6", "+200"}, '.') -> {1.6666666666666667, 3}
//   ReadPrices({"2", "x"}, '.')   -> error "price 2 \"x\" does not read as odds"
//   ReadPrices({"2", "1/5"}, '.') -> error "price 2 \"1/5\" is not above 1"
//   ReadPrices({"2", ""}, '.')    -> error "price 2 is empty"
//   ReadPrices({"2"}, '.')        -> error "a book needs 2 to 30 prices, not 1"
PricesRead ReadPrices(std::span<const std::string> texts, char separator);

} // namespace kestrane
