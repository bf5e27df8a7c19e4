#pragma once
// Exact rational arithmetic for the reference model: every rounding step of
// the odds arithmetic is written out here on GMP rationals, so the model owes
// nothing to the hardware's floating point.

#include <gmpxx.h>

#include <cstdint>

namespace kestrane::reference {

// The exact value of a double or an extended value (finite only).
//   Exact(0.1) -> 3602879701896397/36028797018963968
mpq_class Exact(double x);
mpq_class ExactLong(long double x);

// 2^k for any whole k.
mpq_class PowerOfTwo(long k);
mpq_class PowerOfTen(long k);

// The nearest whole number, an exact tie going to the even neighbour.
//   NearestEven(2.5) -> 2   NearestEven(-2.5) -> -2   NearestEven(3.5) -> 4
mpz_class NearestEven(const mpq_class& v);
// NearestEven(v * 10^k), in whole-number arithmetic: no common divisor of
// numbers thousands of digits long is ever sought.
mpz_class NearestEvenScaled(const mpq_class& v, long k);
// The whole part, fraction dropped toward zero: -2.5 -> -2.
mpz_class Truncate(const mpq_class& v);

// v rounded to a binary number of `bits` significant bits, nearest with ties
// to even, with no upper exponent limit; below 2^minExponent the spacing stays
// that of 2^minExponent (gradual underflow).
mpq_class RoundBinary(const mpq_class& v, int bits, long minExponent);

// The two formats the odds arithmetic uses.
inline mpq_class RoundExtended(const mpq_class& v) { return RoundBinary(v, 64, -16382); }
inline mpq_class RoundDouble(const mpq_class& v) { return RoundBinary(v, 53, -1022); }

// The smallest magnitude that rounds to infinity in double: the midpoint
// between the largest double and 2^1024 (a tie there goes to the even 2^1024).
mpq_class DoubleOverflowThreshold();

// A value already representable in the format, as that machine type.
double ToMachineDouble(const mpq_class& representable);
long double ToMachineLong(const mpq_class& representable);

} // namespace kestrane::reference
