#include "odds/notation.h"

#include "odds/parse.h"

namespace kestrane {

Notation NotationOf(std::string_view text)
{
    // One pass: a slash anywhere makes it UK, whatever comes before it.
    bool mark = false;
    for (const char c : text) {
        if (c == '/')
            return Notation::UK;
        mark = mark || c == '.' || c == ',';
    }
    return mark ? Notation::EU : Notation::US;
}

std::optional<TypedPrice> ReadTyped(std::string_view text, Notation notation, char separator)
{
    TypedPrice price;
    switch (notation) {
    case Notation::UK: {
        // Everything after the first slash is the denominator, so a second
        // slash makes it unreadable.
        const auto slash = text.find('/');
        const auto num = ParseInteger(text.substr(0, slash));
        const auto den = ParseInteger(text.substr(slash + 1));
        if (!num || !den)
            return std::nullopt;
        price.uk = {*num, *den};
        return price;
    }
    case Notation::EU: {
        const auto odds = ParseDecimal(text, separator);
        if (!odds)
            return std::nullopt;
        price.eu = *odds;
        return price;
    }
    case Notation::US:
        break;
    }
    const auto moneyline = ParseInteger(text);
    if (!moneyline)
        return std::nullopt;
    price.us = *moneyline;
    return price;
}

std::string_view ExampleOf(Notation notation, const NotationExamples& examples)
{
    switch (notation) {
    case Notation::UK: return examples.uk;
    case Notation::EU: return examples.eu;
    case Notation::US: break;
    }
    return examples.us;
}

std::string InvalidValueWarning(std::string_view text, std::string_view example)
{
    std::string warning;
    AppendInvalidValueWarning(warning, text, example);
    return warning;
}

void AppendInvalidValueWarning(std::string& out, std::string_view text, std::string_view example)
{
    constexpr std::string_view kInvalid = " is an invalid value\r";
    // Its final size at once: no step reallocates.
    out.reserve(out.size() + text.size() + kInvalid.size() + example.size());
    out.append(text).append(kInvalid).append(example);
}

} // namespace kestrane
