#pragma once
// The whole-number side of the three notations: UK fractions and US moneylines.

#include <cstdint>

namespace kestrane {

// A UK price: numerator over denominator. Lowest terms, a positive
// denominator and non-zero members are not invariants.
struct Fraction {
    std::int32_t num = 0;
    std::int32_t den = 0;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// Tries the divisors 25, 24, ..., 1, each once, dividing both members when it
// divides both; a denominator of 0 or below leaves the pair unchanged.
//   SimplifyFrac(4, 6) -> 2/3      SimplifyFrac(49, 98) -> 7/14
//   SimplifyFrac(29, 58) -> 29/58  SimplifyFrac(0, 5) -> 0/1    SimplifyFrac(4, -6) -> 4/-6
Fraction SimplifyFrac(std::int32_t num, std::int32_t den);

// The moneyline of n/d: -100 * d/n when n < d, else 100 * n/d, formed in
// extended precision and rounded with ties to the even neighbour. A zero
// divisor fails with an Arithmetic error, and so does a moneyline beyond 32 bits.
//   UKToUS(4, 6) -> -150   UKToUS(11, 8) -> 138   UKToUS(47, 40) -> 117
//   UKToUS(0, -5) -> 0     UKToUS(0, 5) -> Arithmetic "Floating point division by zero"
std::int32_t UKToUS(std::int32_t num, std::int32_t den);

// EU odds to a fraction of thousandths, reduced. Odds below about 0.9995 give
// the two numbers exchanged: a positive first, a negative second. Odds whose
// thousandths leave 32 bits (about 2,147,000 or more) fail with an Arithmetic error.
//   DecToFrac(1.45) -> 9/20   DecToFrac(1.0645) -> 13/200   DecToFrac(1.0) -> 0/1
//   DecToFrac(0.5) -> 2/-1    DecToFrac(3e6) -> Arithmetic "Invalid floating point operation"
Fraction DecToFrac(double odds);

// A moneyline to a reduced fraction. Never fails.
//   USToFrac(250) -> 5/2   USToFrac(-150) -> 2/3   USToFrac(-110) -> 10/11   USToFrac(0) -> 0/1
//   USToFrac(-2147483648) -> 25/536870912
Fraction USToFrac(std::int32_t moneyline);

} // namespace kestrane
