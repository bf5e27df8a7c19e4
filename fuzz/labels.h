#pragma once
// What the Odds Converter's and the Odds Inverter's results have in common.

#include "calculators/oddsconv/convert_core.h"

#include <string_view>

namespace kestrane::fuzz {

// The labels are a prefix of EU, UK, US, each with its prefix; all three
// unless there is a warning; the warning is that of the text's notation with
// the windows' own examples; an empty text gives nothing at all.
// Returns the label payloads after the prefixes, which point into `result`.
struct LabelPayloads {
    std::string_view eu, uk, us;
    size_t count = 0;
};
LabelPayloads CheckLabels(const OddsLabels& result, std::string_view text);

} // namespace kestrane::fuzz
