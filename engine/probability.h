#pragma once
// The Probability Calculator's engine: the bookmaker's margin of a book and
// each outcome's share of it.

#include "odds/error.h"

#include <array>

namespace kestrane::engine {

// outcomes: 2, 3 or 4 (held to that range); odds: EU odds, only the first
// `outcomes` read.
struct ProbabilityInput {
    int outcomes = 3;
    std::array<double, 4> odds{};
};

// margin: (sum of 1/odds - 1) * 100; probabilities: each 1/odds as a
// percentage of that sum; all rounded to cents, as shown.
struct Probabilities {
    int outcomes = 0;
    double margin = 0;
    std::array<double, 4> probabilities{};
};

// Every figure or none: a price of 0 or below refuses the input
// (ErrorKind::Input); an arithmetic failure (a margin too large to round to
// cents) is ErrorKind::Arithmetic with the arithmetic's own message.
//   Probability({2, {1.90, 1.90}}) -> margin 5.26, probabilities 50 50
//   Probability({3, {2.5, 3.4, 0}}) -> Input error "odds 3 is not above 0"
//   Probability({2, {2, 1e-15}}) -> Arithmetic error "Invalid floating point operation"
Result<Probabilities> Probability(const ProbabilityInput& input);

} // namespace kestrane::engine
