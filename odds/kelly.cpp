#include "odds/kelly.h"

#include "odds/cents.h"
#include "odds/fperror.h"
#include "odds/inputerror.h"
#include "odds/parse.h"

namespace kestrane {

KellyStake Kelly(double percent, double odds, double scale, double bankroll)
{
    const long double edge = Sub(Div(Mul(percent, odds), 100), 1);
    if (!(edge > 0))
        return {};
    const long double fraction = Mul(Div(edge, Sub(odds, 1)), scale);
    return {ToDouble(fraction), ToDouble(Mul(fraction, bankroll))};
}

double ReadPercent(std::string_view text, std::string_view name, char separator)
{
    const auto percent = ParseDecimal(text, separator);
    if (!percent || !(*percent >= 0 && *percent <= 100))
        throw InputException(name, text, "is not a per cent from 0 to 100");
    return *percent;
}

double ReadScale(std::string_view text, std::string_view name, char separator)
{
    const auto scale = ParseDecimal(text, separator);
    if (!scale || !(*scale >= 0))
        throw InputException(name, text, "is not a number of 0 or more");
    return *scale;
}

double ReadBankroll(std::string_view text, std::string_view name, char separator)
{
    return ToDouble(Div(static_cast<long double>(ReadAmount(text, name, separator)), 100));
}

} // namespace kestrane
