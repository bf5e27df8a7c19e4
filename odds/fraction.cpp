#include "odds/fraction.h"

#include "odds/fperror.h"

#include <cstdlib>
#include <utility>

namespace kestrane {

namespace {

// The low 32 bits of a 64-bit whole number, read as signed: what is kept of
// a rounded value that does not fit.
std::int32_t Low32(std::int64_t n)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

// The trial division on 64-bit members, so that the stake 2^31 of the
// moneyline -2147483648 is reduced before it has to fit 32 bits.
std::pair<std::int64_t, std::int64_t> Reduce(std::int64_t num, std::int64_t den)
{
    if (den <= 0)
        return {num, den};
    // Each divisor is tried once only, so a repeated factor such as 7*7 is
    // removed once (49/98 -> 7/14).
    for (std::int64_t k = 25; k >= 1; --k) {
        if (num % k == 0 && den % k == 0) {
            num /= k;
            den /= k;
        }
    }
    return {num, den};
}

} // namespace

Fraction SimplifyFrac(std::int32_t num, std::int32_t den)
{
    const auto [n, d] = Reduce(num, den);
    return {static_cast<std::int32_t>(n), static_cast<std::int32_t>(d)};
}

std::int32_t UKToUS(std::int32_t num, std::int32_t den)
{
    // No reduction first: 4/6 and 2/3 give the same quotient anyway.
    const long double moneyline =
        num < den ? Mul(Div(den, num), -100.0L) : Mul(Div(num, den), 100.0L);
    return Low32(RoundToWhole(moneyline));
}

Fraction DecToFrac(double odds)
{
    const std::uint32_t whole = static_cast<std::uint32_t>(RoundToWhole(WholePart(odds)));
    const std::uint32_t thousandths =
        static_cast<std::uint32_t>(RoundToWhole(Mul(FracPart(odds), 1000.0L)));
    // Unsigned arithmetic wraps as the 32-bit sum does, without undefined overflow.
    const auto aboveStake = static_cast<std::int32_t>(thousandths + (whole - 1u) * 1000u);

    const Fraction reduced = SimplifyFrac(aboveStake, 1000);
    if (reduced.num < 0)
        return {reduced.den, reduced.num};
    return reduced;
}

Fraction USToFrac(std::int32_t moneyline)
{
    const double x = ToDouble(Div(moneyline, 100.0L));
    const std::int64_t dollars = std::llabs(RoundToWhole(WholePart(x)));
    const std::int64_t cents = std::llabs(RoundToWhole(Mul(FracPart(x), 100.0L)));
    const std::int64_t stake = dollars * 100 + cents;
    const auto [n, d] = x >= 0 ? Reduce(stake, 100) : Reduce(100, stake);
    return {Low32(n), Low32(d)};
}

} // namespace kestrane
