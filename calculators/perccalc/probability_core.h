#pragma once
// The Probability Calculator's presenter: its fields, and the engine's margin
// and probabilities (engine/probability.h) as the texts the window writes.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kestrane {

// The window's fields in window order, each with the caption beside it.
inline constexpr std::array<FieldName, 9> kProbabilityFields{{
    {"EditO1", "Odds 1"},
    {"EditO2", "Odds 2"},
    {"EditO3", "Odds 3"},
    {"EditO4", "Odds 4"},
    {"EditMN", "Margin"},
    {"EditP1", "Probability 1 (%)", "Probability (%) 1"},
    {"EditP2", "Probability 2 (%)", "Probability (%) 2"},
    {"EditP3", "Probability 3 (%)", "Probability (%) 3"},
    {"EditP4", "Probability 4 (%)", "Probability (%) 4"},
}};
// Where the rows of kProbabilityFields start; a row's column i follows at + i.
inline constexpr std::size_t kProbabilityOdds = 0;
inline constexpr std::size_t kProbabilityMargin = 4;
inline constexpr std::size_t kProbabilities = 5;

// engine::Probability's figures as writes in order: EditMN, then EditP1.. for
// the first `outcomes` columns. Empty when the guard fails (a price of 0 or
// below). An arithmetic failure throws an Arithmetic ErrorException, for the application error
// box, before anything is written.
//   CalcProbability(2, {1.90, 1.90, 0, 0}) -> MN 5.26, P1 50, P2 50
std::vector<FieldWrite> CalcProbability(int outcomes, const std::array<double, 4>& odds, char separator);

// The texts the calculation reads: the checked outcome count (2, 3 or 4) and
// the four odds fields.
struct ProbabilityTexts {
    int outcomes = 3;
    std::array<std::string, 4> odds;
};

// "Calculate Probability": the odds fields read in column order (a text that
// does not read warns and is emptied), then CalcProbability. The window has
// no trap of its own, so a floating-point failure ends as Error with the
// application error box's text, and nothing written.
//   ProbabilityOutcome({2, {"1.90", "1.90", "", ""}}, '.') -> writes MN 5.26, P1 50, P2 50, Complete
//   ProbabilityOutcome({3, {"2.5", "3.4", "", ""}}, '.') -> nothing, NoResult
//   ProbabilityOutcome({2, {"2", "0.000000000000001", "", ""}}, '.')
//       -> nothing written, Error "Invalid floating point operation."
Outcome ProbabilityOutcome(const ProbabilityTexts& texts, char separator);

} // namespace kestrane
