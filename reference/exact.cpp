#include "reference/exact.h"

#include <cmath>
#include <stdexcept>

namespace kestrane::reference {

namespace {

mpq_class FromSignificand(std::uint64_t significand, long exponent, bool negative)
{
    mpq_class q{mpz_class{static_cast<unsigned long>(significand)}};
    q *= PowerOfTwo(exponent);
    return negative ? mpq_class{-q} : q;
}

// floor(log2 a) for a > 0.
long FloorLog2(const mpq_class& a)
{
    long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 2));
    // a lies in [2^(e-1), 2^(e+1)).
    if (a < PowerOfTwo(e))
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

mpz_class NearestEven(const mpq_class& v)
{
    mpz_class low;
    mpz_fdiv_q(low.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    const mpq_class rest = v - mpq_class{low};
    const int c = cmp(rest, mpq_class{1, 2});
    if (c > 0 || (c == 0 && mpz_odd_p(low.get_mpz_t())))
        ++low;
    return low;
}

mpz_class NearestEvenScaled(const mpq_class& v, long k)
{
    mpz_class num = v.get_num();
    mpz_class den = v.get_den();
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    if (k >= 0)
        num *= power;
    else
        den *= power;
    mpz_class low;
    mpz_class rest;
    mpz_fdiv_qr(low.get_mpz_t(), rest.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    const int c = cmp(mpz_class{2 * rest}, den);
    if (c > 0 || (c == 0 && mpz_odd_p(low.get_mpz_t())))
        ++low;
    return low;
}

mpq_class RoundBinary(const mpq_class& v, int bits, long minExponent)
{
    if (v == 0)
        return 0;
    const mpq_class a = abs(v);
    const long e = FloorLog2(a);
    const long ulpExponent = (e > minExponent ? e : minExponent) - (bits - 1);
    const mpz_class units = NearestEven(a * PowerOfTwo(-ulpExponent));
    const mpq_class r = mpq_class{units} * PowerOfTwo(ulpExponent);
    return v < 0 ? mpq_class{-r} : r;
}

mpq_class DoubleOverflowThreshold()
{
    return PowerOfTwo(1024) - PowerOfTwo(970);
}

long double ToMachineLong(const mpq_class& representable)
{
    if (representable == 0)
        return 0;
    const mpq_class a = abs(representable);
    const long e = FloorLog2(a);
    // 64 significant bits at most: scale to a whole number below 2^64.
    const long shift = e - 63;
    const mpq_class scaled = a * PowerOfTwo(-shift);
    mpz_class whole = Truncate(scaled);
    if (mpq_class{whole} != scaled)
        throw std::logic_error("value is not representable in 64 bits");
    const long double m = static_cast<long double>(mpz_get_ui(whole.get_mpz_t()));
    const long double r = std::ldexp(m, static_cast<int>(shift));
    return representable < 0 ? -r : r;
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
