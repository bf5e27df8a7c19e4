#include "fuzz/checks.h"

#include "odds/parse.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrane::fuzz {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^-digits for the digit counts a text can keep (up to 18), worked out
// once: powl on every check was a few per cent of the number texts fuzzer's time.
long double TenToMinus(int digits)
{
    static const std::array<long double, 19> kTable = [] {
        std::array<long double, 19> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = std::pow(10.0L, -static_cast<int>(i));
        return table;
    }();
    return kTable.at(static_cast<std::size_t>(digits));
}

} // namespace

void Fail(const std::string& what)
{
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out + "\"";
}

void CheckNumberText(std::string_view text, char separator, int digits)
{
    const auto shown = [&] { return Quote(text); };
    KESTRANE_FUZZ_CHECK(!text.empty(), shown());
    size_t i = 0;
    if (text[0] == '-')
        ++i;
    const size_t mantissaStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    KESTRANE_FUZZ_CHECK(i > mantissaStart, shown());
    if (i < text.size() && text[i] == separator) {
        ++i;
        const size_t fractionStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        KESTRANE_FUZZ_CHECK(i > fractionStart, shown()); // no trailing separator
        KESTRANE_FUZZ_CHECK(text[i - 1] != '0', shown()); // no trailing zero after it
    }
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (i < text.size() && text[i] == 'E') {
        ++i;
        KESTRANE_FUZZ_CHECK(mantissa[0] != '0', shown());
        if (i < text.size() && text[i] == '-')
            ++i;
        const size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        KESTRANE_FUZZ_CHECK(i > exponentStart && text[exponentStart] != '0', shown());
    }
    KESTRANE_FUZZ_CHECK(i == text.size(), shown());
    // Leading zeros only as the single "0" before the separator.
    KESTRANE_FUZZ_CHECK(mantissa[0] != '0' || mantissa.size() == 1 || mantissa[1] == separator, shown());
    KESTRANE_FUZZ_CHECK(text != "-0", shown());
    if (text.size() > 1 && text[0] == '-')
        KESTRANE_FUZZ_CHECK(mantissa.find_first_not_of(std::string("0") + separator) != std::string_view::npos,
                            shown());
    int significant = 0;
    bool leading = true;
    for (char c : mantissa) {
        if (!IsDigit(c))
            continue;
        if (c != '0')
            leading = false;
        if (!leading)
            ++significant;
    }
    KESTRANE_FUZZ_CHECK(significant <= digits, shown() + " has " + std::to_string(significant) + " digits");
}

void CheckNumberTextOf(std::string_view text, long double value, char separator, int digits)
{
    CheckNumberText(text, separator, digits);
    // Beyond the double range, or rounded up past its top by the digits kept
    // (1.797E308 shown as 1.8E308), the text cannot be read back into a double.
    const long double unit = TenToMinus(digits);
    if (!(std::fabs(value) * (1 + 5 * unit) < DBL_MAX))
        return;
    double back = 0;
    try {
        back = ValueOrThrow(ParseDecimal(text, separator));
    } catch (const std::exception& e) {
        Fail("ParseDecimal rejects " + Quote(text) + ": " + e.what());
    }
    // P digits kept after 18: half a unit of the last kept digit, half a unit
    // of the eighteenth, and the rounding of the reading to double.
    const long double a = std::fabs(value);
    const long double bound = a * (5 * unit + 5e-18L + 0x1p-53L) * (1 + 1e-12L) +
                              0x1p-1074L;
    // Printing an extended value near the ends of its range costs more than
    // the whole check, so the message is made only for a failure.
    const auto shown = [&] {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, " read back as %.17g from %.21Lg", back, value);
        return Quote(text) + buffer;
    };
    KESTRANE_FUZZ_CHECK(std::fabs(static_cast<long double>(back) - value) <= bound, shown());
}

void CheckIntegerText(std::string_view text)
{
    const auto shown = [&] { return Quote(text); };
    const std::string_view body = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    KESTRANE_FUZZ_CHECK(!body.empty(), shown());
    for (char c : body)
        KESTRANE_FUZZ_CHECK(IsDigit(c), shown());
    KESTRANE_FUZZ_CHECK(body[0] != '0' || body.size() == 1, shown());
    KESTRANE_FUZZ_CHECK(text != "-0", shown());
}

void CheckFractionText(std::string_view text, std::string_view slash)
{
    const size_t at = text.find(slash);
    KESTRANE_FUZZ_CHECK(at != std::string_view::npos, Quote(text));
    CheckIntegerText(text.substr(0, at));
    CheckIntegerText(text.substr(at + slash.size()));
}

void CheckInvalidValueWarning(std::string_view warning, std::string_view text, std::string_view example)
{
    std::string expected{text};
    expected += " is an invalid value\r";
    expected += example;
    KESTRANE_FUZZ_CHECK(warning == expected, Quote(warning) + " for " + Quote(text));
}

std::string_view ExampleFor(std::string_view text, std::string_view uk, std::string_view eu, std::string_view us)
{
    if (text.find('/') != std::string_view::npos)
        return uk;
    if (text.find_first_of(".,") != std::string_view::npos)
        return eu;
    return us;
}

} // namespace kestrane::fuzz
