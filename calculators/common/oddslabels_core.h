#pragma once
// What the Odds Converter and the Odds Inverter share: reading one typed price
// in any notation as a fraction, and writing the three labels from it.

#include "calculators/oddsconv/convert_core.h"

namespace kestrane {

enum class Side { AsTyped, Other };

// The labels of the typed price (AsTyped) or of the other side of the bet,
// the fraction taken upside down (Other).
OddsLabels DescribeOdds(std::string_view text, char separator, Side side);

} // namespace kestrane
