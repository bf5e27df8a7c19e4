#pragma once
// A 200-bit binary floating-point number (MPFR), rounded to nearest at every
// step: enough that the reference's answers, rounded once to double, are the
// correctly rounded doubles of the exact ones.

#include <mpfr.h>

namespace kestrane::reference {

inline constexpr mpfr_prec_t kBigBits = 200;

class BigReal {
public:
    BigReal() { mpfr_init2(value_, kBigBits); mpfr_set_zero(value_, 1); }
    BigReal(double x) { mpfr_init2(value_, kBigBits); mpfr_set_d(value_, x, MPFR_RNDN); }
    BigReal(const BigReal& other) { mpfr_init2(value_, kBigBits); mpfr_set(value_, other.value_, MPFR_RNDN); }
    BigReal& operator=(const BigReal& other)
    {
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    ~BigReal() { mpfr_clear(value_); }

    // The nearest double: BigReal(1) / 3 -> 0.33333333333333331
    double ToDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }

    friend BigReal operator+(const BigReal& a, const BigReal& b) { return Apply(mpfr_add, a, b); }
    friend BigReal operator-(const BigReal& a, const BigReal& b) { return Apply(mpfr_sub, a, b); }
    friend BigReal operator*(const BigReal& a, const BigReal& b) { return Apply(mpfr_mul, a, b); }
    friend BigReal operator/(const BigReal& a, const BigReal& b) { return Apply(mpfr_div, a, b); }
    BigReal& operator+=(const BigReal& b) { return *this = *this + b; }
    friend bool operator<(const BigReal& a, const BigReal& b) { return mpfr_less_p(a.value_, b.value_) != 0; }
    friend bool operator>(const BigReal& a, const BigReal& b) { return mpfr_greater_p(a.value_, b.value_) != 0; }
    int Sign() const { return mpfr_sgn(value_); }

    friend BigReal Sqrt(const BigReal& a) { return Apply(mpfr_sqrt, a); }
    friend BigReal Log(const BigReal& a) { return Apply(mpfr_log, a); }
    friend BigReal Pow(const BigReal& a, const BigReal& b) { return Apply(mpfr_pow, a, b); }
    friend BigReal Abs(const BigReal& a) { return Apply(mpfr_abs, a); }

private:
    template <class Op>
    static BigReal Apply(Op op, const BigReal& a, const BigReal& b)
    {
        BigReal r;
        op(r.value_, a.value_, b.value_, MPFR_RNDN);
        return r;
    }
    template <class Op>
    static BigReal Apply(Op op, const BigReal& a)
    {
        BigReal r;
        op(r.value_, a.value_, MPFR_RNDN);
        return r;
    }

    mpfr_t value_;
};

} // namespace kestrane::reference
