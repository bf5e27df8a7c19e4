#include "odds/exactprice.h"

#include "odds/inputerror.h"
#include "odds/parse.h"

#include <string>
#include <utility>

namespace kestrane {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsMark(char c, char separator)
{
    return c == '.' || c == ',' || c == separator;
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

mpz_class Whole(std::string_view digits)
{
    return mpz_class(std::string(digits), 10);
}

// A decimal that ParseDecimal reads (so its form is known good: a sign,
// digits around one mark, an exponent below 500 in size), read exactly.
mpq_class ExactDecimal(std::string_view text, char separator)
{
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    std::string digits;
    long scale = 0;
    bool after_mark = false;
    for (; i < text.size() && (IsDigit(text[i]) || IsMark(text[i], separator)); ++i) {
        if (IsMark(text[i], separator)) {
            after_mark = true;
            continue;
        }
        digits += text[i];
        scale += after_mark ? 1 : 0;
    }
    long exponent = 0;
    if (i < text.size()) {
        ++i; // the e or E
        bool negative_exponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative_exponent = text[i++] == '-';
        for (; i < text.size() && exponent < 100000; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        exponent = negative_exponent ? -exponent : exponent;
    }
    mpq_class value(digits.empty() ? mpz_class(0) : Whole(digits));
    const long shift = exponent - scale;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
    if (shift < 0)
        value.get_den() = power;
    else
        value.get_num() *= power;
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// The field, the text quoted, and what is wrong with it, in words that do
// not depend on whether the field's name is singular ("the price") or not
// ("the back odds").
Failed Refused(std::string_view name, std::string_view text, std::string_view complaint)
{
    std::string message(name);
    message.push_back(' ');
    AppendQuoted(message, text);
    message.append(": ").append(complaint);
    return Fail(ErrorKind::Input, std::move(message));
}

} // namespace

bool AmbiguousThousands(std::string_view text, char separator)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsMark(text[i], separator))
            continue;
        if (text[i] == separator)
            return false;
        std::size_t digits = 0;
        while (i + 1 + digits < text.size() && IsDigit(text[i + 1 + digits]))
            ++digits;
        const std::size_t end = i + 1 + digits;
        return digits == 3 && (end == text.size() || text[end] == 'e' || text[end] == 'E' || IsBlank(text[end]));
    }
    return false;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string> NoMoneyline(std::string_view text, char separator)
{
    text = TrimBlanks(text);
    const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::string_view digits = text.substr(sign);
    if (digits.empty() || !AllDigits(digits))
        return std::nullopt;
    // Past two digits, leading zeros aside, the line is 100 or more.
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string_view::npos && digits.size() - first > 2)
        return std::nullopt;
    constexpr std::string_view kRange = "US odds run from +100 up and from -100 down";
    if (sign != 0)
        return std::string(kRange);
    return std::string(kRange) + "; write " + std::string(digits) + separator + "0 for EU odds";
}

Result<mpq_class> ReadExactPrice(std::string_view typed, std::string_view name, char separator)
{
    const std::string_view text = TrimBlanks(typed);
    if (text.empty())
        return Fail(ErrorKind::Input, std::string(name) + ": empty");
    constexpr std::string_view kUnread = "not a price (as 5/1, 6.0 or +500)";
    mpq_class odds;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view num = TrimBlanks(text.substr(0, slash));
        const std::string_view den = TrimBlanks(text.substr(slash + 1));
        if (!AllDigits(num) || !AllDigits(den) || Whole(den) == 0)
            return Refused(name, typed, kUnread);
        odds = mpq_class(Whole(num), Whole(den));
        odds.canonicalize();
        odds += 1;
    } else if (text.find_first_of(".,eE") != std::string_view::npos || text.find(separator) != std::string_view::npos) {
        if (!ParseDecimal(text, separator) || (!IsDigit(text.back()) && !IsMark(text.back(), separator)))
            return Refused(name, typed, kUnread);
        if (AmbiguousThousands(text, separator))
            return Refused(name, typed,
                           std::string("may hold a thousands separator; write the price with '") + separator
                               + "' as its decimal mark and no thousands separator");
        odds = ExactDecimal(text, separator);
    } else {
        const std::size_t sign = text[0] == '+' || text[0] == '-' ? 1 : 0;
        if (!AllDigits(text.substr(sign)))
            return Refused(name, typed, kUnread);
        if (std::optional<std::string> complaint = NoMoneyline(text, separator))
            return Refused(name, typed, std::move(*complaint));
        const mpz_class line = Whole(text.substr(sign));
        odds = text[0] == '-' ? mpq_class(100, line) : mpq_class(line, 100);
        odds.canonicalize();
        odds += 1;
    }
    if (odds <= 1)
        return Refused(name, typed, "not above 1");
    return odds;
}

} // namespace kestrane
