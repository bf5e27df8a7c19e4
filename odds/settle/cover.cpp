#include "odds/settle/cover.h"

#include "odds/settle/factor.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace kestrane {
namespace {

using Wide = unsigned __int128;

// The arithmetic of the coefficients: 128-bit integers that report an
// overflow, or GMP integers, which have none.
struct Checked {
    using Number = Wide;
    static bool Multiply(Number a, Number b, Number& out) { return !__builtin_mul_overflow(a, b, &out); }
    static bool Add(Number a, Number b, Number& out) { return !__builtin_add_overflow(a, b, &out); }
};

struct Big {
    using Number = mpz_class;
    static bool Multiply(const Number& a, const Number& b, Number& out)
    {
        out = a * b;
        return true;
    }
    static bool Add(const Number& a, const Number& b, Number& out)
    {
        out = a + b;
        return true;
    }
};

template <class Number>
struct Fraction {
    Number num;
    Number den;
    bool open = false;
};

template <class Number>
struct Sums {
    Number denominator;
    Number returns;
    Number max_returns;
};

// One half's sums over the lines of `smallest` to `largest` legs. The
// settled lines are those without an open leg: an open leg takes part in
// the returns' polynomial by its denominator only. A line with a lost leg and
// an open one is settled too, but its product is 0 either way.
template <class Arithmetic, class Number = typename Arithmetic::Number>
std::optional<Sums<Number>> CoverSums(const std::vector<Fraction<Number>>& factors, int smallest, int largest)
{
    std::array<Number, kMostLegs + 1> all{};
    std::array<Number, kMostLegs + 1> settled{};
    all[0] = 1;
    settled[0] = 1;
    Number denominator = 1;
    Number a, b;
    // No coefficient above the largest line is needed: singles keep two.
    int degree = 0;
    for (const Fraction<Number>& f : factors) {
        if (!Arithmetic::Multiply(denominator, f.den, denominator))
            return std::nullopt;
        degree = std::min(degree + 1, largest);
        for (int k = degree; k >= 0; --k) {
            const std::size_t i = static_cast<std::size_t>(k);
            // all'[k] = all[k] d + all[k-1] n, from the top so that all[k-1] is still the old one.
            if (!Arithmetic::Multiply(all[i], f.den, a))
                return std::nullopt;
            if (k > 0) {
                if (!Arithmetic::Multiply(all[i - 1], f.num, b) || !Arithmetic::Add(a, b, a))
                    return std::nullopt;
            }
            all[i] = a;
            if (!Arithmetic::Multiply(settled[i], f.den, a))
                return std::nullopt;
            if (k > 0 && !f.open) {
                if (!Arithmetic::Multiply(settled[i - 1], f.num, b) || !Arithmetic::Add(a, b, a))
                    return std::nullopt;
            }
            settled[i] = a;
        }
    }
    Sums<Number> sums{denominator, 0, 0};
    for (int k = smallest; k <= largest; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!Arithmetic::Add(sums.returns, settled[i], sums.returns)
            || !Arithmetic::Add(sums.max_returns, all[i], sums.max_returns))
            return std::nullopt;
    }
    return sums;
}

mpz_class ToBig(Wide n)
{
    const std::array<unsigned long, 2> words{static_cast<unsigned long>(n), static_cast<unsigned long>(n >> 64)};
    mpz_class big;
    mpz_import(big.get_mpz_t(), 2, -1, sizeof(unsigned long), 0, 0, words.data());
    return big;
}

HalfSums ToHalf(const Sums<Wide>& sums)
{
    return {ToBig(sums.denominator), ToBig(sums.returns), ToBig(sums.max_returns)};
}

HalfSums ToHalf(Sums<mpz_class>&& sums)
{
    return {std::move(sums.denominator), std::move(sums.returns), std::move(sums.max_returns)};
}

// The factors in lowest terms as 64-bit integers, where each fits: lowest
// terms keep the products short.
std::optional<std::vector<Fraction<Wide>>> Narrow(const std::vector<Factor>& factors)
{
    static_assert(sizeof(unsigned long) == 8, "GMP's unsigned long is 64 bits here");
    std::vector<Fraction<Wide>> narrow;
    narrow.reserve(factors.size());
    for (const Factor& f : factors) {
        if (!mpz_fits_ulong_p(f.num.get_mpz_t()) || !mpz_fits_ulong_p(f.den.get_mpz_t()))
            return std::nullopt;
        unsigned long num = mpz_get_ui(f.num.get_mpz_t());
        unsigned long den = mpz_get_ui(f.den.get_mpz_t());
        const unsigned long common = std::gcd(num, den);
        if (common > 1) {
            num /= common;
            den /= common;
        }
        narrow.push_back({num, den, f.open});
    }
    return narrow;
}

std::vector<Fraction<mpz_class>> Wider(const std::vector<Factor>& factors)
{
    std::vector<Fraction<mpz_class>> wide;
    wide.reserve(factors.size());
    for (const Factor& f : factors)
        wide.push_back({f.num, f.den, f.open});
    return wide;
}

struct Range {
    int smallest;
    int largest;
};

Range LineSizes(const Slip& slip)
{
    const int legs = static_cast<int>(slip.legs.size());
    return {slip.type->smallest_line == 0 ? legs : slip.type->smallest_line,
            slip.type->largest_line == 0 ? legs : slip.type->largest_line};
}

std::optional<HalfSums> NarrowHalf(const std::vector<Factor>& factors, Range sizes)
{
    const std::optional<std::vector<Fraction<Wide>>> narrow = Narrow(factors);
    if (!narrow)
        return std::nullopt;
    const std::optional<Sums<Wide>> sums = CoverSums<Checked>(*narrow, sizes.smallest, sizes.largest);
    if (!sums)
        return std::nullopt;
    return ToHalf(*sums);
}

HalfSums BigHalf(const std::vector<Factor>& factors, Range sizes)
{
    return ToHalf(std::move(*CoverSums<Big>(Wider(factors), sizes.smallest, sizes.largest)));
}

HalfSums CoverHalf(const std::vector<Factor>& factors, Range sizes)
{
    if (std::optional<HalfSums> half = NarrowHalf(factors, sizes))
        return std::move(*half);
    return BigHalf(factors, sizes);
}

// The lines of sizes from `smallest` to `largest` of `legs` legs: the sum of
// the binomial coefficients.
int LineCount(int legs, Range sizes)
{
    int count = 0;
    int choose = 1; // legs choose k
    for (int k = 0; k <= sizes.largest; ++k) {
        if (k >= sizes.smallest)
            count += choose;
        choose = choose * (legs - k) / (k + 1);
    }
    return count;
}

// The settlement by cover, written into `settlement` where its Result holds it.
Status SumByCover(const Slip& slip, Settlement& settlement)
{
    const Range sizes = LineSizes(slip);
    settlement.lines = LineCount(static_cast<int>(slip.legs.size()), sizes);
    const Result<std::vector<Factor>> win_factors = SlipFactors(slip, false);
    if (!win_factors.ok())
        return Fail(win_factors.error());
    const HalfSums win = CoverHalf(*win_factors, sizes);
    HalfSums place;
    if (slip.terms) {
        const Result<std::vector<Factor>> place_factors = SlipFactors(slip, true);
        if (!place_factors.ok())
            return Fail(place_factors.error());
        place = CoverHalf(*place_factors, sizes);
    }
    SettleMoney(slip, win, place, settlement);
    return Ok();
}

} // namespace

Result<Settlement> SettleByCover(const Slip& slip)
{
    return Filled<Settlement>([&](Settlement& settlement) { return SumByCover(slip, settlement); });
}

Result<bool> CoverFitsIn128Bits(const Slip& slip)
{
    const Range sizes = LineSizes(slip);
    const Result<std::vector<Factor>> win = SlipFactors(slip, false);
    if (!win.ok())
        return Fail(win.error());
    if (!NarrowHalf(*win, sizes))
        return false;
    if (!slip.terms)
        return true;
    const Result<std::vector<Factor>> place = SlipFactors(slip, true);
    if (!place.ok())
        return Fail(place.error());
    return NarrowHalf(*place, sizes).has_value();
}

} // namespace kestrane
