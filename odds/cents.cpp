#include "odds/cents.h"

#include "odds/exactprice.h"
#include "odds/fperror.h"
#include "odds/inputerror.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

constexpr std::int64_t kMostCents = 1'000'000'000'000'000;

bool IsMark(char c, char separator)
{
    return c == '.' || c == ',' || c == separator;
}

// Whether the text is written as an amount (digits, at most one mark, no
// decimal past the second but 0): ParseCents then refuses it for its size alone.
bool AmountForm(std::string_view text, char separator)
{
    int decimals = -1;
    bool any_digit = false;
    for (const char c : text) {
        if (IsMark(c, separator) && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            any_digit = true;
            decimals += decimals >= 0 ? 1 : 0;
            if (decimals > 2 && c != '0')
                return false;
        } else {
            return false;
        }
    }
    return any_digit;
}

} // namespace

std::optional<std::int64_t> ParseCents(std::string_view text, char separator)
{
    std::int64_t cents = 0;
    int decimals = -1; // digits read after the mark; -1 before it
    bool any_digit = false;
    for (const char c : text) {
        if (IsMark(c, separator) && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        any_digit = true;
        if (decimals >= 2) {
            if (c != '0')
                return std::nullopt;
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        cents = cents * 10 + (c - '0');
        if (cents > kMostCents)
            return std::nullopt;
    }
    if (!any_digit)
        return std::nullopt;
    for (int shown = decimals < 0 ? 0 : decimals; shown < 2; ++shown)
        cents *= 10;
    if (cents > kMostCents)
        return std::nullopt;
    return cents;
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
    } catch (const ErrorException&) {
        return GeneralText(x, separator);
    }
}

Result<std::int64_t> ReadAmount(std::string_view typed, std::string_view name, char separator)
{
    const std::string_view text = TrimBlanks(typed);
    if (AmbiguousThousands(text, separator))
        return Fail(ErrorKind::Input, QuotingMessage(name, typed,
                                  std::string("may hold a thousands separator: write the amount with '") + separator
                                      + "' as its decimal mark and no thousands separator"));
    if (const auto cents = ParseCents(text, separator))
        return *cents;
    if (AmountForm(text, separator))
        return Fail(ErrorKind::Input, QuotingMessage(name, typed, "is above the largest amount, " + CentsText(kMostCents, '.')));
    return Fail(ErrorKind::Input, QuotingMessage(name, typed, "is not an amount in whole cents"));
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

Result<int> ReadCommission(std::string_view typed, char separator)
{
    const std::string_view text = TrimBlanks(typed);
    if (AmbiguousThousands(text, separator))
        return Fail(ErrorKind::Input, QuotingMessage("the commission", typed,
                                  std::string("may hold a thousands separator: write the per cent with '") + separator
                                      + "' as its decimal mark"));
    if (const auto hundredths = ParseCommission(text, separator))
        return *hundredths;
    return Fail(ErrorKind::Input, QuotingMessage("the commission", typed, "is not a per cent with at most two decimals"));
}

} // namespace kestrane
