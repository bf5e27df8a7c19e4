#include "odds/kelly.h"

#include "odds/cents.h"
#include "odds/fperror.h"
#include "odds/inputerror.h"
#include "odds/parse.h"

namespace kestrane {

Result<KellyStake> Kelly(double percent, double odds, double scale, double bankroll)
{
    try {
        const long double edge = Sub(Div(Mul(percent, odds), 100), 1);
        if (!(edge > 0))
            return KellyStake{};
        const long double fraction = Mul(Div(edge, Sub(odds, 1)), scale);
        return KellyStake{ToDouble(fraction), ToDouble(Mul(fraction, bankroll))};
    } catch (const ErrorException& e) {
        return Fail(e.error());
    }
}

Result<double> ReadPercent(std::string_view text, std::string_view name, char separator)
{
    const auto percent = ParseDecimal(text, separator);
    if (!percent || !(*percent >= 0 && *percent <= 100))
        return Fail(ErrorKind::Input, QuotingMessage(name, text, "is not a per cent from 0 to 100"));
    return *percent;
}

Result<double> ReadScale(std::string_view text, std::string_view name, char separator)
{
    const auto scale = ParseDecimal(text, separator);
    if (!scale || !(*scale >= 0))
        return Fail(ErrorKind::Input, QuotingMessage(name, text, "is not a number of 0 or more"));
    return *scale;
}

Result<double> ReadBankroll(std::string_view text, std::string_view name, char separator)
{
    const auto cents = ReadAmount(text, name, separator);
    if (!cents.ok())
        return Fail(cents.error());
    return ToDouble(Div(static_cast<long double>(*cents), 100));
}

} // namespace kestrane
