#include "odds/entry.h"

#include "odds/fperror.h"
#include "odds/notation.h"
#include "odds/parse.h"

namespace kestrane {

namespace {

double FractionToDec(std::string_view text)
{
    const auto slash = text.find('/');
    const std::int32_t num = ParseInteger(text.substr(0, slash));
    const std::int32_t den = ParseInteger(text.substr(slash + 1));
    return ToDouble(Add(Div(num, den), 1.0L));
}

double MoneylineToDec(std::string_view text)
{
    const std::int32_t moneyline = ParseInteger(text);
    // Carried as decimal values: the magnitude of -2147483648 has no int32.
    const long double n = moneyline;
    if (moneyline < 0)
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

double ReadOdds(Notation notation, std::string_view text, char separator)
{
    switch (notation) {
    case Notation::UK:
        return FractionToDec(text);
    case Notation::EU:
        return ParseDecimal(text, separator);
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
        return {ReadOdds(notation, text, separator), std::nullopt};
    } catch (const ConvertError&) {
    } catch (const FloatError&) {
    }
    return {0, InvalidValueWarning(text, ExampleOf(notation))};
}

} // namespace kestrane
