#include "odds/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kestrane {

namespace {

// Digits of |x| kept to `precision` significant places, trailing zeros gone,
// and the exponent E with |x| = 0.digits * 10^E.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits SignificantDigits(long double magnitude, int precision)
{
    // 18 digits rounded to nearest first; glibc prints extended values exactly.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // buffer is "d<point>ddddddddddddddddde<sign><exponent>". The point is the
    // current locale's, which the window toolkit sets from the user's and
    // which may take several bytes (U+066B), so the digits are found from the 'e'.
    const char* e = std::strchr(buffer, 'e');
    std::string all;
    all += buffer[0];
    all.append(e - 17, 17);
    DecimalDigits result;
    result.exponent = std::atoi(e + 1) + 1;

    result.digits = all.substr(0, precision);
    // A dropped digit of 5 or more rounds the kept ones up.
    if (all[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && result.digits[i] == '9')
            result.digits[i--] = '0';
        if (i >= 0) {
            ++result.digits[i];
        } else {
            // All nines: the carry leaves 1 followed by zeros.
            result.digits[0] = '1';
            ++result.exponent;
        }
    }
    const auto last = result.digits.find_last_not_of('0');
    result.digits.erase(last + 1);
    return result;
}

std::string NonFiniteText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

std::string FormatGeneral(long double x, char separator, int precision)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    if (x == 0)
        return "0";

    const auto [digits, e] = SignificantDigits(std::fabs(x), precision);
    const int k = static_cast<int>(digits.size());
    std::string text = std::signbit(x) ? "-" : "";

    if (e > precision || e < -3) {
        text += digits[0];
        if (k > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        text += IntegerText(e - 1);
    } else if (e <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
    } else if (k <= e) {
        text += digits;
        text.append(static_cast<std::size_t>(e - k), '0');
    } else {
        text.append(digits, 0, e);
        text += separator;
        text.append(digits, e);
    }
    return text;
}

} // namespace

std::string GeneralText(long double x, char separator)
{
    return FormatGeneral(x, separator, 15);
}

std::string ThreeDigitText(long double x, char separator)
{
    return FormatGeneral(x, separator, 3);
}

std::string IntegerText(std::int64_t n)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string(buffer, end);
}

} // namespace kestrane
