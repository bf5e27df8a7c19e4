#include "engine/winpay.h"

#include "odds/fperror.h"
#include "odds/rounding.h"

namespace kestrane::engine {
namespace {

// A leg not taken reads as 0; it must not wipe out the parlay.
long double LegFactor(double leg)
{
    return leg == 0 ? 1.0L : leg;
}

} // namespace

Result<WinPay> ParlayWinPay(const WinPayInput& input)
{
    try {
        // Kept in extended precision throughout: a run of long prices may pass
        // the double range on the way and come back into it after a short one.
        long double product = LegFactor(input.legs[0]);
        for (std::size_t i = 1; i < input.legs.size(); ++i)
            product = Mul(product, LegFactor(input.legs[i]));
        return WinPay{RoundToCents(ToDouble(Mul(input.wager, product)))};
    } catch (const ErrorException& e) {
        return Fail(ErrorKind::Arithmetic, e.what());
    }
}

} // namespace kestrane::engine
