#include "odds/fraction.h"

#include "odds/fperror.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace kestrane {

namespace {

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

constexpr std::int64_t kWholeLimit = 1'000'000'000;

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
    return Fit32(RoundToWhole(moneyline));
}

Fraction DecToFrac(double odds)
{
    const std::int64_t whole = RoundToWhole(WholePart(odds));
    const std::int64_t thousandths = RoundToWhole(Mul(FracPart(odds), 1000.0L));
    // The price above the stake in thousandths must fit 32 bits (odds of about
    // 2,147,000 or more do not); the bound on the whole part keeps the product
    // itself from overflowing first.
    if (whole < -kWholeLimit || whole > kWholeLimit)
        throw ErrorException(ErrorKind::Arithmetic, kInvalidOperation);
    const std::int32_t aboveStake = Fit32(thousandths + (whole - 1) * 1000);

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
    // Both fit: a stake of 2^31 (the line -2147483648) is always reduced by 4.
    return {static_cast<std::int32_t>(n), static_cast<std::int32_t>(d)};
}

} // namespace kestrane
