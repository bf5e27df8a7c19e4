#include "odds/entry.h"

#include "odds/fperror.h"
#include "odds/notation.h"

#include <string>
#include <string_view>
#include <utility>

namespace kestrane {

namespace {

constexpr NotationExamples kExamples{"Example: 4/5 or 2/1", "Example: 1.50 or 3,00", "Example: +200 or -150"};

long double MoneylineToDec(std::int32_t moneyline)
{
    // Carried as decimal values: the magnitude of -2147483648 has no int32.
    const long double n = moneyline;
    if (n < 0)
        return Div(Add(-n, 100.0L), -n);
    return Div(Add(n, 100.0L), 100.0L);
}

// The price as EU odds: n/d + 1 for a fraction, the moneyline's payout per
// unit staked for US odds.
double ToDec(const TypedPrice& price, Notation notation)
{
    switch (notation) {
    case Notation::UK:
        return ToDouble(Add(Div(price.uk.num, price.uk.den), 1.0L));
    case Notation::EU:
        return price.eu;
    case Notation::US:
        break;
    }
    return ToDouble(MoneylineToDec(price.us));
}

} // namespace

OddsEntry EditToDec(std::string_view text, char separator)
{
    if (text.empty())
        return {};

    const Notation notation = NotationOf(text);
    try {
        if (const auto price = ReadTyped(text, notation, separator))
            return {ToDec(*price, notation), std::nullopt};
    } catch (const FloatError&) {
        // 1/0 and 0/0: a fraction that reads but has no value.
    }
    return {0, InvalidValueWarning(text, ExampleOf(notation, kExamples))};
}

std::variant<double, InputError> TryReadPrice(std::string_view text, std::string_view name, char separator)
{
    const OddsEntry entry = EditToDec(text, separator);
    if (entry.warning) {
        // The warning's second line, the example, goes in brackets on the same
        // line. A book of thirty bad prices makes thirty of these messages, so
        // each is put together in one block.
        const std::string& warning = *entry.warning;
        const std::size_t example = warning.find('\r');
        constexpr std::string_view kOpening = " \"";
        constexpr std::string_view kComplaint = "\" does not read: ";
        std::string message;
        message.reserve(name.size() + kOpening.size() + text.size() + kComplaint.size() + warning.size() + 2);
        message.append(name).append(kOpening).append(text).append(kComplaint);
        if (example == std::string::npos)
            message.append(warning);
        else
            message.append(warning, 0, example).append(" (").append(warning, example + 1).append(")");
        return InputError(std::move(message));
    }
    if (text.empty()) {
        constexpr std::string_view kEmpty = " is empty";
        std::string message;
        message.reserve(name.size() + kEmpty.size());
        return InputError(std::move(message.append(name).append(kEmpty)));
    }
    if (!(entry.value > 1))
        return InputError::Quoting(name, text, "is not above 1");
    return entry.value;
}

double ReadPrice(std::string_view text, std::string_view name, char separator)
{
    std::variant<double, InputError> price = TryReadPrice(text, name, separator);
    if (InputError* const problem = std::get_if<InputError>(&price))
        throw std::move(*problem);
    return std::get<double>(price);
}

} // namespace kestrane
