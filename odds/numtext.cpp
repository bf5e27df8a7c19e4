#include "odds/numtext.h"

#include <algorithm>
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

constexpr int kAllDigits = 18;

// 10^0 ... 10^18.
constexpr std::array<std::uint64_t, kAllDigits + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kAllDigits + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// 18-digit whole numbers run from kLeast18 up to below kBeyond18.
constexpr std::uint64_t kLeast18 = kPowersOfTen[kAllDigits - 1];
constexpr std::uint64_t kBeyond18 = kPowersOfTen[kAllDigits];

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

// The 18 most significant digits of a value from 10^-10 up to below 10^18,
// as one whole number, found with whole numbers only, so they are exact: the
// value is m * 2^b with m its 64-bit significand, so value * 10^k is
// m * 5^k / 2^-(b+k), a 128-bit whole number over a power of two; the
// quotient is the digits, and the remainder rounds them to nearest, ties to
// even, as printf does. The exponent p tells where the point goes
// (value = d.ddd * 10^p). False for any other value.
bool ExactDigits(long double magnitude, std::uint64_t& digits, int& p)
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
        digits = static_cast<std::uint64_t>(whole);
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (digits & 1)))
            ++digits;
        if (digits == kBeyond18) {
            digits = kLeast18;
            ++p;
        }
        return true;
    }
    return false;
}

// Any other value: glibc prints extended values exactly, rounded to nearest.
std::uint64_t PrintedDigits(long double magnitude, int& p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // buffer is "d<point>ddddddddddddddddde<sign><exponent>". The point is the
    // current locale's, which the window toolkit sets from the user's and
    // which may take several bytes (U+066B), so the digits are found from the 'e'.
    const char* e = std::strchr(buffer, 'e');
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (const char* c = e - (kAllDigits - 1); c != e; ++c)
        digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
    p = std::atoi(e + 1);
    return digits;
}

// Digits of |x| kept to `precision` significant places, trailing zeros gone,
// and the exponent E with |x| = 0.digits * 10^E.
struct DecimalDigits {
    char digits[kAllDigits];
    int count = 0;
    int exponent = 0;
};

// The precision is a constant, so that the divisions by its powers of ten
// become multiplications.
template <int precision>
DecimalDigits SignificantDigits(long double magnitude)
{
    static_assert(precision >= 1 && precision < kAllDigits);
    // 18 digits rounded to nearest first.
    std::uint64_t all = 0;
    int p = 0;
    if (!ExactDigits(magnitude, all, p))
        all = PrintedDigits(magnitude, p);
    DecimalDigits result;
    result.exponent = p + 1;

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

    const DecimalDigits d = SignificantDigits<precision>(std::fabs(x));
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

std::string IntegerText(std::int64_t n)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string(buffer, end);
}

} // namespace kestrane
