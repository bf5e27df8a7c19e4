#include "odds/parse.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kestrane {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of spaces (code 32 only, not tabs) from pos.
void SkipSpaces(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// Reads an optional "+" or "-"; true when it was "-".
bool ReadSign(std::string_view text, std::size_t& pos)
{
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        return text[pos++] == '-';
    return false;
}

[[noreturn]] void FailInteger(std::string_view text)
{
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailDecimal(std::string_view text)
{
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The "C" locale, so that the number's reading never depends on the
// program's current locale (which the window toolkit sets from the user's).
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

} // namespace

std::int32_t ParseInteger(std::string_view text)
{
    std::size_t pos = 0;
    SkipSpaces(text, pos);
    const bool negative = ReadSign(text, pos);
    const std::size_t first = pos;

    // The magnitude stops growing once it is past any 32-bit value, so a
    // pasted run of thousands of digits overflows nothing.
    constexpr std::int64_t kBeyond = 2147483649LL;
    std::int64_t magnitude = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        if (magnitude < kBeyond)
            magnitude = magnitude * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == first || pos != text.size())
        FailInteger(text);

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        FailInteger(text);
    return static_cast<std::int32_t>(value);
}

double ParseDecimal(std::string_view text, char separator)
{
    const auto isMark = [separator](char c) { return c == '.' || c == ',' || c == separator; };

    std::size_t pos = 0;
    SkipSpaces(text, pos);
    const bool negative = ReadSign(text, pos);

    // The number is rewritten in plain "C" notation and handed to the C
    // library, which rounds correctly to the nearest double.
    std::string plain = negative ? "-" : "";
    bool anyDigit = false;
    bool mark = false;
    const auto readDigits = [&] {
        while (pos < text.size() && IsDigit(text[pos])) {
            plain += text[pos++];
            anyDigit = true;
        }
    };
    readDigits();
    if (pos < text.size() && isMark(text[pos])) {
        ++pos;
        mark = true;
        plain += '.';
        readDigits();
    }
    if (!anyDigit && !mark)
        FailDecimal(text);
    if (!anyDigit)
        plain += '0'; // a lone decimal mark reads as zero

    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        const bool negativeExponent = ReadSign(text, pos);
        int exponent = 0;
        while (pos < text.size() && IsDigit(text[pos]) && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        plain += negativeExponent ? "E-" : "E";
        plain += std::to_string(exponent);
    }

    SkipSpaces(text, pos);
    if (pos != text.size())
        FailDecimal(text);

    const double value = strtod_l(plain.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value))
        FailDecimal(text);
    return value;
}

} // namespace kestrane
