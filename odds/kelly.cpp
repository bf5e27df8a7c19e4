#include "odds/kelly.h"

#include "odds/fperror.h"

namespace kestrane {

KellyStake Kelly(double percent, double odds, double scale, double bankroll)
{
    const long double edge = Sub(Div(Mul(percent, odds), 100), 1);
    if (!(edge > 0))
        return {};
    const long double fraction = Mul(Div(edge, Sub(odds, 1)), scale);
    return {ToDouble(fraction), ToDouble(Mul(fraction, bankroll))};
}

} // namespace kestrane
