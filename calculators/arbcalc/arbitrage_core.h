#pragma once
// The Arbitrage Calculator's computation.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrane {

enum class ProfitColour { Green, Red };

// Writes in order: EditS1.., EditST, EditW1.., EditWT, then the colour of EditWT.
// No writes and no colour: the guard failed (a price of 0 or below among the
// first `outcomes`). Some writes and no colour: arithmetic failed part way,
// and the window keeps what was written.
struct ArbitrageResult {
    std::vector<FieldWrite> writes;
    std::optional<ProfitColour> colour;
};

// outcomes is 2, 3 or 4; odds are the four fields read as EU odds (0 for an
// empty or rejected field); multiplier lies in 1..99999; separator is the
// decimal separator of the texts.
//   CalcArbitrage(2, {2.10, 2.10, 0, 0}, 100, '.') -> S1 200, S2 200, ST 400, W1 420, W2 420, WT 20, green
//   CalcArbitrage(2, {2.00, 2.00, 0, 0}, 100, '.') -> ..., WT 0, red
//   CalcArbitrage(3, {2.5, 3.4, 0, 0}, 100, '.') -> no writes, no colour
//   CalcArbitrage(2, {2, 1e-16, 0, 0}, 100, '.') -> S1 100 only, no colour
ArbitrageResult CalcArbitrage(int outcomes, const std::array<double, 4>& odds, int multiplier, char separator);

// The multiplier that a calculation reads from the spin edit's text: the text
// read as a whole number and held to 1..99999 (the edit is left before the
// button is pressed), or 1 when the text is not a whole number.
//   MultiplierFromText("100") -> 100   MultiplierFromText("") -> 1   MultiplierFromText("0") -> 1
//   MultiplierFromText("123456") -> 99999   MultiplierFromText("2.5") -> 1
int MultiplierFromText(std::string_view text);

} // namespace kestrane
