/*
 * Clamps the outcome count before reading any price, so the loop stays inside the array, and stops
 * at the first price that is not above 0.
 */
#include "engine/outcomes.h"

#include <algorithm>
#include <string>

namespace kestrane::engine {

Result<std::size_t> PricedOutcomes(int outcomes, const std::array<double, 4>& odds)
{
    const auto count = static_cast<std::size_t>(std::clamp(outcomes, 2, 4));
    // Written so that NaN is refused too.
    for (std::size_t i = 0; i < count; ++i) {
        if (!(odds[i] > 0))
            return Fail(ErrorKind::Input, "odds " + std::to_string(i + 1) + " is not above 0");
    }
    return count;
}

} // namespace kestrane::engine
