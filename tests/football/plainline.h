#pragma once
// A line bet settled plainly, for the tests: a quarter line as two bets of
// half the stake on the neighbouring lines, each won above 0, void at 0 and
// lost below; the result as what a stake of 2 gets back in halves.

#include "odds/football/quarterline.h"

namespace kestrane::test {

// The half stakes won (+1), void (0) or lost (-1), summed over the two halves: -2 to 2.
inline int PlainHalves(int margin, int line_quarters)
{
    const auto half = [margin](int line) {
        const int value = 4 * margin + line;
        return value > 0 ? 1 : value < 0 ? -1 : 0;
    };
    return line_quarters % 2 != 0 ? half(line_quarters - 1) + half(line_quarters + 1) : 2 * half(line_quarters);
}

inline football::LineOutcome PlainOutcome(int margin, int line_quarters)
{
    switch (PlainHalves(margin, line_quarters)) {
    case 2: return football::LineOutcome::Won;
    case 1: return football::LineOutcome::HalfWon;
    case 0: return football::LineOutcome::Push;
    case -1: return football::LineOutcome::HalfLost;
    default: return football::LineOutcome::Lost;
    }
}

} // namespace kestrane::test
