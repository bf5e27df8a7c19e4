#include "odds/exchange/price.h"

#include "odds/exactprice.h"

#include <cmath>
#include <string>
#include <utility>

namespace kestrane::exchange {
namespace {

Whole Gcd(Whole a, Whole b)
{
    while (b != 0) {
        const Whole rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

Price Reduced(Whole num, Whole den)
{
    const Whole common = Gcd(num, den);
    return Price(num / common, den / common);
}

// A whole number of GMP's that fits a Whole (below 2^126 in size).
Whole ToWhole(const mpz_class& value)
{
    const std::string digits = value.get_str(10);
    Whole whole = 0;
    for (const char c : digits) {
        if (c != '-')
            whole = whole * 10 + (c - '0');
    }
    return digits[0] == '-' ? -whole : whole;
}

Price TooLong()
{
    return Price(static_cast<Whole>(kHighestOdds) + 1, 1);
}

} // namespace

Price::Price(double odds)
{
    if (!(odds > 0))
        return;
    if (odds > kHighestOdds) {
        *this = TooLong();
        return;
    }
    *this = Reduced(PriceUnits(odds), kPriceUnit);
}

Price::Price(const mpq_class& odds)
{
    if (!(odds > 0))
        return;
    if (odds > static_cast<long>(kHighestOdds)) {
        *this = TooLong();
        return;
    }
    if (odds.get_den() <= mpz_class("1000000000000000000")) { // kFinestDenominator
        num = ToWhole(odds.get_num());
        den = ToWhole(odds.get_den());
        return;
    }
    // The nearest 10^-16, halves to the even one.
    const mpz_class scaled_num = odds.get_num() * kPriceUnit;
    mpz_class parts;
    mpz_class rest;
    mpz_fdiv_qr(parts.get_mpz_t(), rest.get_mpz_t(), scaled_num.get_mpz_t(), odds.get_den_mpz_t());
    const int twice = cmp(2 * rest, odds.get_den());
    if (twice > 0 || (twice == 0 && mpz_odd_p(parts.get_mpz_t())))
        ++parts;
    *this = Reduced(ToWhole(parts), kPriceUnit);
}

std::optional<OneScale> OnOneScale(const Price& first, const Price& second)
{
    const Whole common = first.den / Gcd(first.den, second.den);
    // first.den * second.den / gcd, without forming a product beyond the limit.
    if (common > kFinestDenominator / second.den)
        return std::nullopt;
    const Whole unit = common * second.den;
    return OneScale{unit, first.num * (unit / first.den), second.num * (unit / second.den)};
}

ScaleOf<mpz_class> OnExactScale(const Price& first, const Price& second)
{
    const mpz_class first_den = ToGmp(first.den);
    const mpz_class second_den = ToGmp(second.den);
    mpz_class unit;
    mpz_lcm(unit.get_mpz_t(), first_den.get_mpz_t(), second_den.get_mpz_t());
    return {unit, ToGmp(first.num) * (unit / first_den), ToGmp(second.num) * (unit / second_den)};
}

Result<Price> ReadExchangePrice(std::string_view text, std::string_view name, char separator)
{
    Result<mpq_class> exact = ReadExactPrice(text, name, separator);
    if (!exact.ok())
        return Fail(std::move(exact).error());
    return Price(*exact);
}

} // namespace kestrane::exchange
