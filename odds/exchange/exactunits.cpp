#include "odds/exchange/exactunits.h"

#include <charconv>
#include <system_error>

namespace kestrane::exchange {

Whole PriceUnits(double price)
{
    // The shortest digits that read back as the price, as a whole number of
    // parts of 10^-16: a double from 1 up needs at most 16 decimals.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, price, std::chars_format::scientific).ptr;
    Whole digits = 0;
    int decimals = 0;
    bool after_point = false;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            after_point = true;
            continue;
        }
        digits = digits * 10 + (*p - '0');
        decimals += after_point ? 1 : 0;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    for (int scale = exponent - decimals + 16; scale > 0; --scale)
        digits *= 10;
    return digits;
}

namespace {

// One rule for both kinds of whole number: / and % truncate toward 0 in both.
template <class Int>
Int FloorDivOf(const Int& num, const Int& den)
{
    const Int quotient = num / den;
    const Int rest = num % den;
    return (rest != 0 && num < 0) ? Int(quotient - 1) : quotient;
}

template <class Int>
Int NearestScaledOf(const Int& num, const Int& factor, const Int& den)
{
    // num = q * den + r with 0 <= r < den, so num * factor / den is
    // q * factor + r * factor / den, and r * factor stays small.
    const Int q = FloorDivOf(num, den);
    const Int part = (num - q * den) * factor;
    const Int part_down = FloorDivOf(part, den);
    const Int down = q * factor + part_down;
    const Int twice_rest = 2 * (part - part_down * den); // from 0 to 2 * den
    if (twice_rest > den || (twice_rest == den && down % 2 != 0))
        return down + 1;
    return down;
}

} // namespace

Whole FloorDiv(Whole num, Whole den)
{
    return FloorDivOf(num, den);
}

mpz_class FloorDiv(const mpz_class& num, const mpz_class& den)
{
    return FloorDivOf(num, den);
}

Whole NearestWhole(Whole num, Whole den)
{
    return NearestScaledOf(num, Whole{1}, den);
}

mpz_class NearestWhole(const mpz_class& num, const mpz_class& den)
{
    return NearestScaledOf(num, mpz_class(1), den);
}

Whole NearestScaled(Whole num, Whole factor, Whole den)
{
    return NearestScaledOf(num, factor, den);
}

mpz_class NearestScaled(const mpz_class& num, const mpz_class& factor, const mpz_class& den)
{
    return NearestScaledOf(num, factor, den);
}

std::int64_t Narrowed(Whole value)
{
    return static_cast<std::int64_t>(value);
}

std::int64_t Narrowed(const mpz_class& value)
{
    return value.get_si();
}

mpz_class ToGmp(Whole value)
{
    // In two halves of 64 bits, as GMP takes no 128-bit number.
    const bool negative = value < 0;
    const auto size = static_cast<unsigned __int128>(negative ? -value : value);
    mpz_class whole(static_cast<unsigned long>(size >> 64));
    whole <<= 64;
    whole += static_cast<unsigned long>(size & ~std::uint64_t{0});
    return negative ? mpz_class(-whole) : whole;
}

} // namespace kestrane::exchange
