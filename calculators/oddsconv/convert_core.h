#pragma once
// The Odds Converter's computation: one typed price shown in all three notations.

#include "calculators/common/oddslabels_core.h"

#include <string_view>

namespace kestrane {

//   ConvertOdds("4/6", '.')  -> {"EU Odds = 1.67", "UK Odds = 2/3", "US Odds = -150"}
//   ConvertOdds("+200", '.') -> {"EU Odds = 3", "UK Odds = 2/1", "US Odds = +200"}
//   ConvertOdds("0/5", '.')  -> {"EU Odds = 1", "UK Odds = 0/1"}, "0/5 is an invalid value\rExample: 4/6 or 2/1"
//   ConvertOdds("", '.')     -> nothing
OddsLabels ConvertOdds(std::string_view text, char separator);

} // namespace kestrane
