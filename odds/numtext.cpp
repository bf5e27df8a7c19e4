#include "odds/numtext.h"

#include "odds/decimaldigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kestrane {

namespace {

constexpr int kAllDigits = 18;

// Digits of |x| kept to `precision` significant places, trailing zeros gone,
// and the exponent E with |x| = 0.digits * 10^E.
struct SignificantPlaces {
    char digits[kAllDigits];
    int count = 0;
    int exponent = 0;
};

// The precision is a constant, so that the divisions by its powers of ten
// become multiplications.
template <int precision>
SignificantPlaces SignificantDigits(long double magnitude)
{
    static_assert(precision >= 1 && precision < kAllDigits);
    // 18 digits rounded to nearest first.
    const LeadingDigits leading = DecimalDigits(magnitude, kAllDigits);
    const std::uint64_t all = leading.digits;
    SignificantPlaces result;
    result.exponent = leading.exponent + 1;

    std::uint64_t kept = all / kPowersOfTen[kAllDigits - precision];
    // A dropped digit of 5 or more rounds the kept ones up.
    if (all / kPowersOfTen[kAllDigits - precision - 1] % 10 >= 5)
        ++kept;
    if (kept == kPowersOfTen[precision]) {
        // All nines: the carry leaves 1 followed by zeros.
        kept = 1;
        ++result.exponent;
    }
    while (kept % 10 == 0)
        kept /= 10;
    result.count = static_cast<int>(std::to_chars(result.digits, std::end(result.digits), kept).ptr - result.digits);
    return result;
}

std::string NonFiniteText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

template <int precision>
std::string FormatGeneral(long double x, char separator)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    if (x == 0)
        return "0";

    const SignificantPlaces d = SignificantDigits<precision>(std::fabs(x));
    const char* const digits = d.digits;
    const int k = d.count;
    const int e = d.exponent;
    // A sign, at most 18 digits with a separator, and either an exponent or
    // at most 18 zeros.
    char text[48];
    char* out = text;
    if (std::signbit(x))
        *out++ = '-';

    if (e > precision || e < -3) {
        *out++ = digits[0];
        if (k > 1) {
            *out++ = separator;
            out = std::copy(digits + 1, digits + k, out);
        }
        *out++ = 'E';
        out = std::to_chars(out, std::end(text), e - 1).ptr;
    } else if (e <= 0) {
        *out++ = '0';
        *out++ = separator;
        out = std::fill_n(out, -e, '0');
        out = std::copy(digits, digits + k, out);
    } else if (k <= e) {
        out = std::copy(digits, digits + k, out);
        out = std::fill_n(out, e - k, '0');
    } else {
        out = std::copy(digits, digits + e, out);
        *out++ = separator;
        out = std::copy(digits + e, digits + k, out);
    }
    return std::string(text, out);
}

} // namespace

std::string GeneralText(long double x, char separator)
{
    return FormatGeneral<15>(x, separator);
}

std::string ThreeDigitText(long double x, char separator)
{
    return FormatGeneral<3>(x, separator);
}

char* WriteShortestText(double value, char* at)
{
    return std::to_chars(at, at + kShortestTextRoom, value).ptr;
}

std::string ShortestText(double value)
{
    char text[kShortestTextRoom];
    return std::string(text, WriteShortestText(value, text));
}

std::string IntegerText(std::int64_t n)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string(buffer, end);
}

} // namespace kestrane
