#pragma once
// The Arbitrage Calculator's presenter: its fields, and the engine's stakes
// (engine/arbitrage.h) as the texts the window writes.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The window's fields in window order, each with the caption beside it.
inline constexpr std::array<FieldName, 15> kArbitrageFields{{
    {"EditO1", "Odds 1"},      {"EditO2", "Odds 2"},    {"EditO3", "Odds 3"},    {"EditO4", "Odds 4"},
    {"EditS1", "Stake 1", "Wager 1"},     {"EditS2", "Stake 2", "Wager 2"},   {"EditS3", "Stake 3", "Wager 3"},   {"EditS4", "Stake 4", "Wager 4"},
    {"SpinEditM", "Multiplier"},
    {"EditW1", "Win Pay 1"},   {"EditW2", "Win Pay 2"}, {"EditW3", "Win Pay 3"}, {"EditW4", "Win Pay 4"},
    {"EditST", "Total Wager"}, {"EditWT", "Sure Profit"},
}};
// Where the rows of kArbitrageFields start; a row's column i follows at + i.
inline constexpr std::size_t kArbitrageOdds = 0;
inline constexpr std::size_t kArbitrageStakes = 4;
inline constexpr std::size_t kArbitrageMultiplier = 8;
inline constexpr std::size_t kArbitrageWinPays = 9;
inline constexpr std::size_t kArbitrageTotal = 13;
inline constexpr std::size_t kArbitrageProfit = 14;

enum class ProfitColour { Green, Red };

// Writes in order: EditS1.., EditST, EditW1.., EditWT, then the colour of EditWT.
// No writes and no colour: the guard failed (a price of 0 or below among the
// first `outcomes`). Some writes and no colour: arithmetic failed part way,
// and the window keeps what was written.
struct ArbitrageResult {
    std::vector<FieldWrite> writes;
    std::optional<ProfitColour> colour;
};

// engine::Arbitrage's figures as texts. outcomes is 2, 3 or 4; odds are the
// four fields read as EU odds (0 for an empty or rejected field); multiplier
// lies in 1..99999; separator is the decimal separator of the texts.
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

namespace kestrane {

// The texts the calculation reads: the checked outcome count (2, 3 or 4), the
// multiplier's text once the field was left, and the four odds fields.
struct ArbitrageTexts {
    int outcomes = 3;
    std::string multiplier = "100";
    std::array<std::string, 4> odds;
};

// "Calculate Profit": the odds fields read in column order (a text that does
// not read warns and is emptied), then CalcArbitrage. Its colour goes to
// EditWT; a price of 0 or below gives NoResult, an arithmetic failure Stopped.
//   ArbitrageOutcome({2, "100", {"2.10", "2.10", "", ""}}, '.') -> writes S1 200 .. WT 20, EditWT light green, Complete
//   ArbitrageOutcome({3, "100", {"2.5", "x", "", ""}}, '.')
//       -> warning {"EditO2", "x is an invalid value\rExample: +200 or -150"}, no writes, NoResult
//   ArbitrageOutcome({2, "100", {"2", "1e-16", "", ""}}, '.') -> writes S1 100 only, no colour, Stopped
Outcome ArbitrageOutcome(const ArbitrageTexts& texts, char separator);

} // namespace kestrane
