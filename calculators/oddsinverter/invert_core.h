#pragma once
// The Odds Inverter's computation: the other side of a two-way price.

#include "calculators/common/oddslabels_core.h"

#include <string_view>

namespace kestrane {

// The typed price's fraction n/d used upside down, d/n, for all three labels.
//   InvertOdds("4/6", '.')  -> {"EU Odds = 2.5", "UK Odds = 3/2", "US Odds = 150"}
//   InvertOdds("5/0", '.')  -> {"EU Odds = 1", "UK Odds = 0/5"}, "5/0 is an invalid value\rExample: 4/6 or 2/1"
OddsLabels InvertOdds(std::string_view text, char separator);

} // namespace kestrane
