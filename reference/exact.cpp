#include "reference/exact.h"

#include <cmath>
#include <stdexcept>

namespace kestrane::reference {

namespace {

mpq_class FromSignificand(std::uint64_t significand, long exponent, bool negative)
{
    mpq_class q{mpz_class{static_cast<unsigned long>(significand)}};
    // Shifts in place: a power of two as a rational of thousands of bits
    // would be built only to be multiplied away.
    if (exponent >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(exponent));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(-exponent));
    if (negative)
        mpq_neg(q.get_mpq_t(), q.get_mpq_t());
    return q;
}

// |num| * 2^-k and den * 2^k, whichever power is whole: the numerator and
// denominator of |a| / 2^k.
void ScaleByPowerOfTwo(const mpq_class& a, long k, mpz_class& num, mpz_class& den)
{
    mpz_abs(num.get_mpz_t(), a.get_num_mpz_t());
    den = a.get_den();
    if (k < 0)
        mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), static_cast<unsigned long>(-k));
    else
        mpz_mul_2exp(den.get_mpz_t(), den.get_mpz_t(), static_cast<unsigned long>(k));
}

// j when den = 2^j (every binary value's denominator), else -1.
long DenominatorTwos(const mpq_class& a)
{
    const auto j = mpz_scan1(a.get_den_mpz_t(), 0);
    return j + 1 == mpz_sizeinbase(a.get_den_mpz_t(), 2) ? static_cast<long>(j) : -1;
}

// floor(log2 |a|) for a != 0.
long FloorLog2(const mpq_class& a)
{
    // |num| / 2^j with |num| in [2^(s-1), 2^s): no comparison needed.
    if (const long j = DenominatorTwos(a); j >= 0)
        return static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 2)) - 1 - j;
    long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 2));
    // |a| lies in [2^(e-1), 2^(e+1)): it is below 2^e when |num| < den * 2^e.
    mpz_class num;
    mpz_class den;
    ScaleByPowerOfTwo(a, e, num, den);
    if (num < den)
        --e;
    return e;
}

} // namespace

mpq_class PowerOfTwo(long k)
{
    mpq_class q{1};
    if (k >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(k));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(-k));
    return q;
}

mpq_class PowerOfTen(long k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    return k >= 0 ? mpq_class{p} : mpq_class{mpz_class{1}, p};
}

mpq_class Exact(double x)
{
    if (!std::isfinite(x))
        throw std::domain_error("no exact value");
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), x);
    return q;
}

mpq_class ExactLong(long double x)
{
    if (!std::isfinite(x))
        throw std::domain_error("no exact value");
    if (x == 0)
        return 0;
    int e = 0;
    const long double m = std::frexp(std::fabs(x), &e); // [0.5, 1), 64 bits
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    return FromSignificand(significand, e - 64L, std::signbit(x));
}

mpz_class Truncate(const mpq_class& v)
{
    mpz_class z;
    mpz_tdiv_q(z.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return z;
}

namespace {

// num / den (den > 0) to the nearest whole number, ties to the even one:
// 7 / 2 -> 4, 5 / 2 -> 2, -7 / 2 -> -4, 8 / 3 -> 3.
mpz_class QuotientToEven(const mpz_class& num, const mpz_class& den)
{
    mpz_class low;
    mpz_class rest;
    mpz_fdiv_qr(low.get_mpz_t(), rest.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    mpz_mul_2exp(rest.get_mpz_t(), rest.get_mpz_t(), 1);
    const int c = cmp(rest, den);
    if (c > 0 || (c == 0 && mpz_odd_p(low.get_mpz_t())))
        ++low;
    return low;
}

// num / 2^bits to the nearest whole number, ties to the even one. The bits
// shifted out (two's complement, so the shift floors) say whether the rest
// is below, at or above one half: 7 >> 1 -> 4, 5 >> 1 -> 2, -7 >> 1 -> -4.
mpz_class ShiftToEven(const mpz_class& num, mp_bitcnt_t bits)
{
    mpz_class low;
    mpz_fdiv_q_2exp(low.get_mpz_t(), num.get_mpz_t(), bits);
    if (bits > 0 && mpz_tstbit(num.get_mpz_t(), bits - 1)) {
        const bool tie = mpz_scan1(num.get_mpz_t(), 0) == bits - 1;
        if (!tie || mpz_odd_p(low.get_mpz_t()))
            ++low;
    }
    return low;
}

} // namespace

mpz_class NearestEven(const mpq_class& v)
{
    return QuotientToEven(v.get_num(), v.get_den());
}

mpz_class NearestEvenScaled(const mpq_class& v, long k)
{
    // v * 10^k = num * 5^k * 2^k / (odd * 2^j) with den = odd * 2^j: only the
    // power of five multiplies, and every power of two is a shift.
    const auto n = static_cast<unsigned long>(k < 0 ? -k : k);
    const auto j = static_cast<long>(mpz_scan1(v.get_den_mpz_t(), 0));
    mpz_class num;
    mpz_class den;
    mpz_class& scaled = k >= 0 ? num : den;
    // Its final size at once (10^n has under 3.4n bits): no step reallocates.
    mpz_realloc2(scaled.get_mpz_t(), 34 * n / 10 + 64 + mpz_sizeinbase(v.get_num_mpz_t(), 2) +
                                         mpz_sizeinbase(v.get_den_mpz_t(), 2));
    mpz_ui_pow_ui(scaled.get_mpz_t(), 5, n);
    if (k >= 0) {
        num *= v.get_num();
        mpz_fdiv_q_2exp(den.get_mpz_t(), v.get_den_mpz_t(), static_cast<mp_bitcnt_t>(j));
    } else {
        num = v.get_num();
        mpz_class odd;
        mpz_fdiv_q_2exp(odd.get_mpz_t(), v.get_den_mpz_t(), static_cast<mp_bitcnt_t>(j));
        den *= odd;
    }
    const long twos = k - j;
    if (twos >= 0)
        mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), static_cast<mp_bitcnt_t>(twos));
    // A power-of-two divisor (every binary value has one): the quotient is a shift.
    if (den == 1)
        return ShiftToEven(num, static_cast<mp_bitcnt_t>(twos < 0 ? -twos : 0));
    if (twos < 0)
        mpz_mul_2exp(den.get_mpz_t(), den.get_mpz_t(), static_cast<mp_bitcnt_t>(-twos));
    return QuotientToEven(num, den);
}

mpq_class RoundBinary(const mpq_class& v, int bits, long minExponent)
{
    if (sgn(v) == 0)
        return 0;
    const long e = FloorLog2(v);
    const long ulpExponent = (e > minExponent ? e : minExponent) - (bits - 1);
    // The units of 2^ulpExponent in |v|, nearest with ties to even, in whole numbers.
    mpz_class units;
    if (const long j = DenominatorTwos(v); j >= 0) {
        // A binary value, |num| / 2^j: the units are |num| shifted.
        mpz_abs(units.get_mpz_t(), v.get_num_mpz_t());
        const long shift = ulpExponent + j;
        if (shift <= 0)
            mpz_mul_2exp(units.get_mpz_t(), units.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
        else
            units = ShiftToEven(units, static_cast<mp_bitcnt_t>(shift));
    } else {
        mpz_class num;
        mpz_class den;
        ScaleByPowerOfTwo(v, ulpExponent, num, den);
        units = QuotientToEven(num, den);
    }
    if (sgn(v) < 0)
        mpz_neg(units.get_mpz_t(), units.get_mpz_t());
    mpq_class r;
    mpz_swap(mpq_numref(r.get_mpq_t()), units.get_mpz_t());
    if (ulpExponent >= 0)
        mpq_mul_2exp(r.get_mpq_t(), r.get_mpq_t(), static_cast<unsigned long>(ulpExponent));
    else
        mpq_div_2exp(r.get_mpq_t(), r.get_mpq_t(), static_cast<unsigned long>(-ulpExponent));
    return r;
}

mpq_class DoubleOverflowThreshold()
{
    return PowerOfTwo(1024) - PowerOfTwo(970);
}

long double ToMachineLong(const mpq_class& representable)
{
    if (sgn(representable) == 0)
        return 0;
    const long e = FloorLog2(representable);
    // 64 significant bits at most: scale to a whole number below 2^64.
    const long shift = e - 63;
    mpz_class num;
    mpz_class den;
    ScaleByPowerOfTwo(representable, shift, num, den);
    mpz_class whole;
    mpz_class rest;
    mpz_tdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    if (sgn(rest) != 0)
        throw std::logic_error("value is not representable in 64 bits");
    const long double m = static_cast<long double>(mpz_get_ui(whole.get_mpz_t()));
    const long double r = std::ldexp(m, static_cast<int>(shift));
    return sgn(representable) < 0 ? -r : r;
}

double ToMachineDouble(const mpq_class& representable)
{
    const long double x = ToMachineLong(representable);
    const double d = static_cast<double>(x);
    if (static_cast<long double>(d) != x)
        throw std::logic_error("value is not representable as a double");
    return d;
}

} // namespace kestrane::reference
