#include "odds/football/value.h"

namespace kestrane::football {

LineOdds WinOrLose(const Price& price)
{
    LineOdds line;
    line.won = price.probability;
    line.lost = 1 - price.probability;
    line.fair_odds = price.fair_odds;
    return line;
}

double ExpectedValue(const LineOdds& line, double price)
{
    // A push returns the stake and adds nothing; halves win or lose half.
    const long double win = static_cast<long double>(price) - 1;
    return static_cast<double>(line.won * win + line.half_won * win / 2 - line.half_lost / 2.0L - line.lost);
}

} // namespace kestrane::football
