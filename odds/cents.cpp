#include "odds/cents.h"

#include "odds/fperror.h"
#include "odds/inputerror.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

bool IsMark(char c, char separator)
{
    return c == '.' || c == ',' || c == separator;
}

// The cents of an amount's text, or why it gives none.
struct CentsRead {
    std::int64_t cents = 0;
    bool amount = false; // the text is an amount in whole cents
    bool beyond = false; // ... but above kMostCents
};

CentsRead ReadCents(std::string_view text, char separator)
{
    CentsRead read;
    std::int64_t& cents = read.cents;
    int decimals = -1; // digits read after the mark; -1 before it
    bool any_digit = false;
    for (const char c : text) {
        if (IsMark(c, separator) && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return read;
        any_digit = true;
        if (decimals >= 2) {
            if (c != '0')
                return read;
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        // Past the most, the rest is only checked for being an amount.
        if (!read.beyond)
            cents = cents * 10 + (c - '0');
        read.beyond = read.beyond || cents > kMostCents;
    }
    if (!any_digit)
        return read;
    for (int shown = decimals < 0 ? 0 : decimals; shown < 2 && !read.beyond; ++shown)
        cents *= 10;
    read.beyond = read.beyond || cents > kMostCents;
    read.amount = true;
    return read;
}

} // namespace

std::optional<std::int64_t> ParseCents(std::string_view text, char separator)
{
    const CentsRead read = ReadCents(text, separator);
    if (!read.amount || read.beyond)
        return std::nullopt;
    return read.cents;
}

std::string MostAmountText(char separator)
{
    return CentsText(kMostCents, separator);
}

bool BeyondMostCents(std::string_view text, char separator)
{
    const CentsRead read = ReadCents(text, separator);
    return read.amount && read.beyond;
}

std::string CentsText(std::int64_t cents, char separator)
{
    const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : cents;
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += separator;
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string MoneyText(double x, char separator)
{
    // RoundToCents gives the double nearest n hundredths; n is read back from it.
    return CentsText(std::llround(static_cast<long double>(RoundToCents(x)) * 100), separator);
}

std::string TwoDecimalText(double x, char separator)
{
    try {
        return MoneyText(x, separator);
    } catch (const FloatError&) {
        return GeneralText(x, separator);
    }
}

std::int64_t ReadAmount(std::string_view text, std::string_view name, char separator)
{
    if (const auto cents = ParseCents(text, separator))
        return *cents;
    if (BeyondMostCents(text, separator))
        throw InputError::Quoting(name, text, "is above the most an amount may be, " + MostAmountText(separator));
    throw InputError::Quoting(name, text, "is not an amount in whole cents");
}

std::optional<int> ParseCommission(std::string_view text, char separator)
{
    // Hundredths of a per cent read as cents are; anything beyond 100 % is
    // refused by the sum, so the cap keeps every value that matters.
    const auto hundredths = ParseCents(text, separator);
    if (!hundredths)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(*hundredths, 1'000'000));
}

int ReadCommission(std::string_view text, char separator)
{
    if (const auto hundredths = ParseCommission(text, separator))
        return *hundredths;
    throw InputError::Quoting("the commission", text, "is not a per cent with at most two decimals");
}

} // namespace kestrane
