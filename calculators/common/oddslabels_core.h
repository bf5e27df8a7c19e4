#pragma once
// What the Odds Converter and the Odds Inverter share: reading one typed price
// in any notation as a fraction, and writing the three labels from it.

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

enum class Side { AsTyped, Other };

// The labels of the typed price (AsTyped) or of the other side of the bet,
// the fraction taken upside down (Other).
//   DescribeOdds("4/6", '.', Side::AsTyped) -> {"EU Odds = 1.67", "UK Odds = 2/3", "US Odds = -150"}
//   DescribeOdds("4/6", '.', Side::Other)   -> {"EU Odds = 2.5", "UK Odds = 3/2", "US Odds = 150"}
OddsLabels DescribeOdds(std::string_view text, char separator, Side side);

} // namespace kestrane
