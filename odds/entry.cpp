#include "odds/entry.h"

#include "odds/exactprice.h"
#include "odds/fperror.h"
#include "odds/notation.h"

#include <optional>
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

// A typed price as EU odds, or nothing where the text does not read or reads
// as a fraction with no value (1/0, 0/0).
std::optional<double> ReadDec(std::string_view text, Notation notation, char separator)
{
    try {
        if (const auto price = ReadTyped(text, notation, separator))
            return ToDec(*price, notation);
    } catch (const ErrorException&) {
        // 1/0 and 0/0: a fraction that reads but has no value.
    }
    return std::nullopt;
}

} // namespace

OddsEntry EditToDec(std::string_view text, char separator)
{
    if (text.empty())
        return {};

    const Notation notation = NotationOf(text);
    if (const std::optional<double> value = ReadDec(text, notation, separator))
        return {*value, std::nullopt};
    return {0, InvalidValueWarning(text, ExampleOf(notation, kExamples))};
}

Result<double> ReadPrice(std::string_view text, std::string_view name, char separator)
{
    if (text.empty()) {
        constexpr std::string_view kEmpty = " is empty";
        std::string message;
        message.reserve(name.size() + kEmpty.size());
        return Fail(ErrorKind::Input, std::move(message.append(name).append(kEmpty)));
    }
    const Notation notation = NotationOf(text);
    const std::optional<double> value = ReadDec(text, notation, separator);
    if (!value) {
        // EditToDec's warning after the quoted text, with its second line, the
        // example, in brackets on the same line. A book of thirty bad prices
        // makes thirty of these messages, so the warning is written straight
        // into the message.
        const std::string_view example = ExampleOf(notation, kExamples);
        std::string message;
        // Room for all of it: the text twice, at most a screenful each, and
        // fixed words under 64 characters.
        const std::string excerpt = Excerpt(text);
        message.reserve(name.size() + 2 * excerpt.size() + example.size() + 64);
        message.append(name).push_back(' ');
        AppendQuoted(message, text);
        message.append(" does not read: ");
        const std::size_t warning = message.size();
        AppendInvalidValueWarning(message, excerpt, example);
        // The warning's first line break, which may be one the text holds.
        message.replace(message.find('\r', warning), 1, " (");
        message.push_back(')');
        return Fail(ErrorKind::Input, std::move(message));
    }
    // Between -100 and +100 no moneyline is quoted: "2" in a book was meant
    // as EU odds, and taken as +2 it would be a price of 1.02.
    if (notation == Notation::US) {
        if (std::optional<std::string> complaint = NoMoneyline(text, separator)) {
            std::string message(name);
            message.push_back(' ');
            AppendQuoted(message, text);
            return Fail(ErrorKind::Input, std::move(message.append(": ").append(*complaint)));
        }
    }
    if (!(*value > 1))
        return Fail(ErrorKind::Input, QuotingMessage(name, text, "is not above 1"));
    return *value;
}

} // namespace kestrane
