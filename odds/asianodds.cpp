#include "odds/asianodds.h"

#include "odds/fperror.h"

namespace kestrane {
namespace {

// 1 + 1/|value|: EU odds from the stake that wins 1.
double FromStakeToWinOne(double value)
{
    return ToDouble(Add(Div(1, value < 0 ? -value : value), 1));
}

} // namespace

AsianOdds AsianFromDecimal(double odds)
{
    const double hk = ToDouble(Sub(odds, 1));
    const double negated_inverse = ToDouble(Div(-1, hk));
    return {hk, hk <= 1 ? hk : negated_inverse, hk >= 1 ? hk : negated_inverse, ToDouble(Div(100, odds))};
}

std::optional<AsianFormat> AsianFormatNamed(std::string_view name)
{
    if (name == "hk")
        return AsianFormat::HongKong;
    if (name == "malay")
        return AsianFormat::Malay;
    if (name == "indo")
        return AsianFormat::Indonesian;
    if (name == "implied")
        return AsianFormat::Implied;
    return std::nullopt;
}

std::optional<double> DecimalFromAsian(AsianFormat format, double value)
{
    switch (format) {
    case AsianFormat::HongKong:
        if (value > 0)
            return ToDouble(Add(value, 1));
        break;
    case AsianFormat::Malay:
        if (value > 0 && value <= 1)
            return ToDouble(Add(value, 1));
        if (value < 0 && value >= -1)
            return FromStakeToWinOne(value);
        break;
    case AsianFormat::Indonesian:
        if (value >= 1)
            return ToDouble(Add(value, 1));
        if (value <= -1)
            return FromStakeToWinOne(value);
        break;
    case AsianFormat::Implied:
        if (value > 0 && value < 100)
            return ToDouble(Div(100, value));
        break;
    }
    return std::nullopt;
}

} // namespace kestrane
