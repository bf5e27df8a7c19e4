#pragma once
// Reading a calculator's odds fields, as the Arbitrage, Probability and Parlay
// windows read theirs: each in turn with EditToDec.

#include "calculators/common/fieldwrite_core.h"
#include "odds/entry.h"

#include <array>
#include <cstddef>
#include <string>

namespace kestrane {

// The N texts as EU odds, 0 for an empty field or one that does not read; each
// of those adds its warning, for the field of the same place in `names`, to
// the outcome.
//   texts {"1/2", "x"}, names {EditO1, EditO2} -> {1.5, 0},
//       warning {"EditO2", "x is an invalid value\rExample: +200 or -150"}
template <std::size_t N>
std::array<double, N> ReadOddsFields(const std::array<std::string, N>& texts, const FieldName* names,
                                     char separator, Outcome& outcome)
{
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        OddsEntry entry = EditToDec(texts[i], separator);
        values[i] = entry.value;
        if (entry.warning)
            outcome.warnings.push_back({std::string(names[i].field), std::move(*entry.warning)});
    }
    return values;
}

} // namespace kestrane
