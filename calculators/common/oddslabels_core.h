#pragma once
// What the Odds Converter and the Odds Inverter share: reading one typed price
// in any notation, and writing the three labels from what the engine makes of it.

#include "engine/price.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The label texts produced, in write order (EU, UK, US; fewer when the
// conversion failed part way), and the warning when it failed.
struct OddsLabels {
    std::vector<std::string> labels;
    std::optional<std::string> warning;
};

// The labels of the typed price (AsTyped) or of the other side of the bet,
// the fraction taken upside down (Other).
// The labels of a figure the engine worked out before it stopped stay, and
// the warning follows them.
//   DescribeOdds("4/6", '.', engine::Side::AsTyped) -> {"EU Odds = 1.67", "UK Odds = 2/3", "US Odds = -150"}
//   DescribeOdds("4/6", '.', engine::Side::Other)   -> {"EU Odds = 2.5", "UK Odds = 3/2", "US Odds = 150"}
//   DescribeOdds("1.0", '.', engine::Side::AsTyped)
//       -> {"EU Odds = 1.0", "UK Odds = 0/1"}, "1.0 is an invalid value\rExample: 1.45 or 2,00"
OddsLabels DescribeOdds(std::string_view text, char separator, engine::Side side);

} // namespace kestrane
