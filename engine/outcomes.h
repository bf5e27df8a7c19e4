#pragma once
// The outcomes of a book of up to four prices that a calculation works on.

#include "odds/error.h"

#include <array>
#include <cstddef>

namespace kestrane::engine {

// The count held to 2, 3 or 4, once each of the first that many prices is
// above 0; a price that is not refuses the book, named by its place.
//   PricedOutcomes(3, {2.5, 3.4, 3.0, 0}) -> 3    PricedOutcomes(9, {2, 2, 2, 2}) -> 4
//   PricedOutcomes(3, {2.5, 3.4, 0, 0}) -> Input error "odds 3 is not above 0"
Result<std::size_t> PricedOutcomes(int outcomes, const std::array<double, 4>& odds);

} // namespace kestrane::engine
