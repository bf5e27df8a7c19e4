#pragma once
// The Probability Calculator's computation.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <vector>

namespace kestrane {

// Writes in order: EditMN, then EditP1.. for the first `outcomes` columns.
// Empty when the guard fails (a price of 0 or below). A floating-point failure
// throws FloatError before anything is written; the window lets it reach the
// application error box.
//   CalcProbability(2, {1.90, 1.90, 0, 0}) -> MN 5.26, P1 50, P2 50
std::vector<FieldWrite> CalcProbability(int outcomes, const std::array<double, 4>& odds, char separator);

} // namespace kestrane
