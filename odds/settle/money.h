#pragma once
// Settled money: one rounding to the cent at the end, and the texts of exact amounts.

#include <gmpxx.h>

#include <string>

namespace kestrane {

// How a return becomes what is paid: down to the cent, as bookmakers pay,
// or to the nearest cent, a half cent up.
enum class Rounding { kDown, kNearest };

// The amount (0 or more) in whole cents.
//   ToCents(1001/100 + 1/300, kDown) -> 1001   ToCents(1/200, kNearest) -> 1   ToCents(1/300, kNearest) -> 0
mpz_class ToCents(const mpq_class& amount, Rounding rounding);

// Whole cents as money is shown: the separator and decimals only where the
// amount has them, no trailing zero.
//   SettledText(1250, '.') -> "12.5"   SettledText(324000, '.') -> "3240"   SettledText(5, ',') -> "0,05"
//   SettledText(-1000, '.') -> "-10"
std::string SettledText(const mpz_class& cents, char separator);

// Whole cents as the windows show money: always two decimals.
//   CentsWithDecimalsText(2850, '.') -> "28.50"   CentsWithDecimalsText(-150, ',') -> "-1,50"
//   CentsWithDecimalsText(324000, '.') -> "3240.00"   CentsWithDecimalsText(5, '.') -> "0.05"
std::string CentsWithDecimalsText(const mpz_class& cents, char separator);

// An exact amount: its decimal digits where they end, else the fraction in
// lowest terms.
//   ExactAmountText(57/2, '.') -> "28.5"   ExactAmountText(1/3, '.') -> "1/3"   ExactAmountText(3, '.') -> "3"
//   ExactAmountText(1/8, ',') -> "0,125"
std::string ExactAmountText(const mpq_class& amount, char separator);

} // namespace kestrane
