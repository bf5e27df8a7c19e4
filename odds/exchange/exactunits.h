#pragma once
// The whole numbers that the exchange sums are carried in: 128 bits where the
// figures fit them, else GMP's, whose size has no bound. A price given as a
// double is taken as the decimal it was typed as: the shortest decimal that
// reads back as its double (2.27, not 2.270000000000000017...), in whole
// 10^-16 parts, which hold every such decimal from 1 up exactly. A commission
// is whole hundredths of a per cent. A stake is whole cents.

#include <gmpxx.h>

#include <cstdint>

namespace kestrane::exchange {

using Whole = __int128;

// Parts of one in a price.
inline constexpr std::int64_t kPriceUnit = 10'000'000'000'000'000; // 10^16
// Hundredths of a per cent in all of a stake.
inline constexpr int kAllCommission = 10'000;

// The limits within which every figure stays exact in 128-bit arithmetic.
inline constexpr double kHighestOdds = 10'000;
inline constexpr std::int64_t kMostStakeCents = 1'000'000'000; // 10,000,000.00

// The price in whole 10^-16 parts: the shortest decimal that reads back as
// the same double. The price must lie from 1 to kHighestOdds.
//   PriceUnits(2.27) -> 22700000000000000   PriceUnits(1 + 4.0 / 6) -> 16666666666666665
Whole PriceUnits(double price);

// Each of the following is given for both kinds of whole number, with the
// same answers wherever a figure fits 128 bits.

// num / den rounded to the nearest whole number, halves to the even one; den above 0.
//   NearestWhole(5, 2) -> 2   NearestWhole(7, 2) -> 4   NearestWhole(-5, 2) -> -2   NearestWhole(-7, 3) -> -2
Whole NearestWhole(Whole num, Whole den);
mpz_class NearestWhole(const mpz_class& num, const mpz_class& den);

// num * factor / den rounded as NearestWhole rounds, without forming
// num * factor, which may leave 128 bits; factor at least 0, den above 0.
//   NearestScaled(5, 3, 2) -> 8 (7.5, to the even 8)   NearestScaled(-10, 1, 4) -> -2
Whole NearestScaled(Whole num, Whole factor, Whole den);
mpz_class NearestScaled(const mpz_class& num, const mpz_class& factor, const mpz_class& den);

// num / den rounded down (toward minus infinity); den above 0.
//   FloorDiv(7, 2) -> 3   FloorDiv(-7, 2) -> -4
Whole FloorDiv(Whole num, Whole den);
mpz_class FloorDiv(const mpz_class& num, const mpz_class& den);

// A whole number that is known to fit 64 bits (a sum's cents), as one.
//   Narrowed(Whole{-33}) -> -33   Narrowed(mpz_class(1128)) -> 1128
std::int64_t Narrowed(Whole value);
std::int64_t Narrowed(const mpz_class& value);

// A 128-bit whole number as GMP's.
//   ToGmp(Whole{1} << 100) -> 1267650600228229401496703205376
mpz_class ToGmp(Whole value);

} // namespace kestrane::exchange
