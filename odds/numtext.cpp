#include "odds/numtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kestrane {

namespace {

// Digits of |x| kept to `precision` significant places, trailing zeros gone,
// and the exponent E with |x| = 0.digits * 10^E.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

constexpr int kAllDigits = 18;
// 18-digit whole numbers run from kLeast18 up to below kBeyond18.
constexpr std::uint64_t kLeast18 = 100'000'000'000'000'000;
constexpr std::uint64_t kBeyond18 = 10 * kLeast18;

static_assert(std::endian::native == std::endian::little && std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384,
              "the digits are read from the x87 extended format");

// 5^0 ... 5^27, the powers that fit 64 bits.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

// The 18 digits of a value from 10^-10 up to below 10^18, found with whole
// numbers only, so they are exact: the value is m * 2^b with m its 64-bit
// significand, so value * 10^k = m * 5^k / 2^-(b+k), a 128-bit whole number
// over a power of two; the quotient is the digits, and the remainder rounds
// them to nearest, ties to even, as printf does. The exponent p tells where
// the point goes (value = d.ddd * 10^p). False for any other value.
bool ExactDigits(long double magnitude, char (&digits)[kAllDigits], int& p)
{
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const char*>(&magnitude) + sizeof m, sizeof biased);
    biased &= 0x7FFF;
    if (biased == 0 || !(m >> 63))
        return false; // denormal, or not a normal extended number
    const int b = biased - 16383 - 63;

    // floor(log10(2^(b + 63))): p itself, or one below it.
    p = ((b + 63) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = kAllDigits - 1 - p;
        const int shift = -(b + k);
        if (k < 0 || k >= static_cast<int>(kPowersOfFive.size()) || shift <= 0 || shift >= 128)
            return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfFive[k];
        const unsigned __int128 whole = scaled >> shift;
        if (whole < kLeast18) {
            --p;
            continue;
        }
        if (whole >= kBeyond18) {
            ++p;
            continue;
        }
        auto q = static_cast<std::uint64_t>(whole);
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
        if (q == kBeyond18) {
            q = kLeast18;
            ++p;
        }
        for (int i = kAllDigits - 1; i >= 0; --i, q /= 10)
            digits[i] = static_cast<char>('0' + q % 10);
        return true;
    }
    return false;
}

// Any other value: glibc prints extended values exactly, rounded to nearest.
void PrintedDigits(long double magnitude, char (&digits)[kAllDigits], int& p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // buffer is "d<point>ddddddddddddddddde<sign><exponent>". The point is the
    // current locale's, which the window toolkit sets from the user's and
    // which may take several bytes (U+066B), so the digits are found from the 'e'.
    const char* e = std::strchr(buffer, 'e');
    digits[0] = buffer[0];
    std::memcpy(digits + 1, e - (kAllDigits - 1), kAllDigits - 1);
    p = std::atoi(e + 1);
}

DecimalDigits SignificantDigits(long double magnitude, int precision)
{
    // 18 digits rounded to nearest first.
    char all[kAllDigits];
    int p = 0;
    if (!ExactDigits(magnitude, all, p))
        PrintedDigits(magnitude, all, p);
    DecimalDigits result;
    result.exponent = p + 1;

    result.digits.assign(all, precision);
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
