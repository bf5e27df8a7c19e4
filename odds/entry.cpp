#include "odds/entry.h"

#include "odds/fperror.h"
#include "odds/notation.h"
#include "odds/parse.h"

namespace kestrane {

namespace {

std::optional<double> FractionToDec(std::string_view text)
{
    const auto slash = text.find('/');
    const auto num = TryParseInteger(text.substr(0, slash));
    const auto den = TryParseInteger(text.substr(slash + 1));
    if (!num || !den)
        return std::nullopt;
    return ToDouble(Add(Div(*num, *den), 1.0L));
}

std::optional<double> MoneylineToDec(std::string_view text)
{
    const auto moneyline = TryParseInteger(text);
    if (!moneyline)
        return std::nullopt;
    // Carried as decimal values: the magnitude of -2147483648 has no int32.
    const long double n = *moneyline;
    if (n < 0)
        return ToDouble(Div(Add(-n, 100.0L), -n));
    return ToDouble(Div(Add(n, 100.0L), 100.0L));
}

const char* ExampleOf(Notation notation)
{
    switch (notation) {
    case Notation::UK:
        return "Example: 4/5 or 2/1";
    case Notation::EU:
        return "Example: 1.50 or 3,00";
    case Notation::US:
        break;
    }
    return "Example: +200 or -150";
}

// The odds, or nothing when the text does not read in its notation.
std::optional<double> ReadOdds(Notation notation, std::string_view text, char separator)
{
    switch (notation) {
    case Notation::UK:
        return FractionToDec(text);
    case Notation::EU:
        return TryParseDecimal(text, separator);
    case Notation::US:
        break;
    }
    return MoneylineToDec(text);
}

} // namespace

OddsEntry EditToDec(std::string_view text, char separator)
{
    if (text.empty())
        return {};

    const Notation notation = NotationOf(text);
    try {
        if (const auto odds = ReadOdds(notation, text, separator))
            return {*odds, std::nullopt};
    } catch (const FloatError&) {
        // 1/0 and 0/0: a fraction that reads but has no value.
    }
    return {0, InvalidValueWarning(text, ExampleOf(notation))};
}

} // namespace kestrane
