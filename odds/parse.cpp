#include "odds/parse.h"

#include "odds/decimaldigits.h"
#include "odds/error.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

// The quick path of ParseDecimal needs each double operation rounded once,
// to double, not carried in extended precision.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double at each step");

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

// Reads a run of digits from pos.
std::string_view ReadDigits(std::string_view text, std::size_t& pos)
{
    const std::size_t first = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return text.substr(first, pos - first);
}

// A decimal text taken apart: its digits before and after the mark, and the
// exponent as written.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool negativeExponent = false;
    int exponent = 0;
};

std::optional<DecimalParts> SplitDecimal(std::string_view text, char separator)
{
    const auto isMark = [separator](char c) { return c == '.' || c == ',' || c == separator; };

    DecimalParts parts;
    std::size_t pos = 0;
    SkipSpaces(text, pos);
    parts.negative = ReadSign(text, pos);
    parts.whole = ReadDigits(text, pos);
    bool mark = false;
    if (pos < text.size() && isMark(text[pos])) {
        ++pos;
        mark = true;
        parts.fraction = ReadDigits(text, pos);
    }
    if (parts.whole.empty() && !mark)
        return std::nullopt;

    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        parts.negativeExponent = ReadSign(text, pos);
        while (pos < text.size() && IsDigit(text[pos]) && parts.exponent < 500)
            parts.exponent = parts.exponent * 10 + (text[pos++] - '0');
    }

    SkipSpaces(text, pos);
    if (pos != text.size())
        return std::nullopt;
    return parts;
}

// The usual short texts without the C library: when the digits form a whole
// number w of at most 2^53 and the power of ten p is within 10^22 either way,
// w and 10^p are doubles exactly, and one multiplication or division of
// them rounds the exact value once, to the nearest double. Other texts give
// no value here.
std::optional<double> ShortDecimalValue(const DecimalParts& parts)
{
    constexpr int kMostDigits = 19; // 10^19 - 1 still fits 64 bits
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    std::uint64_t w = 0;
    int significant = 0;
    // The whole part's digits, then the fraction's, each run in its own call:
    // a list of the two would be built in memory and read straight back.
    const auto take = [&w, &significant](std::string_view digits) {
        for (const char c : digits) {
            if (w == 0 && c == '0')
                continue; // leading zeros
            if (++significant > kMostDigits)
                return false;
            w = w * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return true;
    };
    if (!take(parts.whole) || !take(parts.fraction))
        return std::nullopt;
    const std::int64_t power = (parts.negativeExponent ? -parts.exponent : parts.exponent)
                               - static_cast<std::int64_t>(parts.fraction.size());
    if (w > kExactLimit || power < -kLargestExactDoublePower || power > kLargestExactDoublePower)
        return std::nullopt;
    const int p = static_cast<int>(power);
    const double magnitude = p < 0 ? static_cast<double>(w) / DoublePowerOfTen(-p)
                                   : static_cast<double>(w) * DoublePowerOfTen(p);
    return parts.negative ? -magnitude : magnitude;
}

// The "C" locale, so that the number's reading never depends on the
// program's current locale (which the window toolkit sets from the user's).
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

// Any other text is rewritten in plain "C" notation and handed to the C
// library, which rounds correctly to the nearest double.
double LibraryDecimalValue(const DecimalParts& parts)
{
    std::string plain = parts.negative ? "-" : "";
    plain += parts.whole;
    plain += '.';
    plain += parts.fraction;
    if (parts.whole.empty() && parts.fraction.empty())
        plain += '0'; // a lone decimal mark reads as zero
    plain += parts.negativeExponent ? "E-" : "E";
    plain += std::to_string(parts.exponent);
    return strtod_l(plain.c_str(), nullptr, ClassicLocale());
}

// The text in quotes before what it is not. Appended piece by piece: g++ 12
// warns of an overlap that cannot happen in "'" + std::string(text).
Failed NotA(std::string_view text, std::string_view what)
{
    std::string message = "'";
    message.append(text).append("' is not a valid ").append(what);
    return Fail(ErrorKind::Input, std::move(message));
}

Failed NotAnInteger(std::string_view text) { return NotA(text, "integer value"); }

Failed NotADecimal(std::string_view text) { return NotA(text, "floating point value"); }

} // namespace

Result<std::int32_t> ParseInteger(std::string_view text)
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
        return NotAnInteger(text);

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return NotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

bool UsableSeparator(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if (code <= ' ' || code >= 127)
        return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return false;
    return c != '+' && c != '-' && c != '/';
}

Result<double> ParseDecimal(std::string_view text, char separator)
{
    const auto parts = SplitDecimal(text, separator);
    if (!parts)
        return NotADecimal(text);
    const auto quick = ShortDecimalValue(*parts);
    const double value = quick ? *quick : LibraryDecimalValue(*parts);
    if (std::isinf(value))
        return NotADecimal(text);
    return value;
}

} // namespace kestrane
