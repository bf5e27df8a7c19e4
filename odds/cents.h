#pragma once
// Amounts of money as whole cents: reading a typed amount exactly, and
// writing an amount with two decimals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "odds/error.h"

namespace kestrane {

// Digits with at most one decimal mark ('.', ',' or the given separator) and
// at least one digit, read exactly as whole cents; decimals past the second
// must be zeros. No sign, blanks or exponent: an amount of money is typed as
// it is paid. Amounts beyond 10^15 cents give no value.
//   ParseCents("100", '.') -> 10000     ParseCents("99,99", '.') -> 9999
//   ParseCents("0.5", '.') -> 50        ParseCents("1.230", '.') -> 123
//   ParseCents("1.234", '.') -> nullopt ParseCents("-5", '.') -> nullopt
//   ParseCents(".", '.') -> nullopt     ParseCents("1e2", '.') -> nullopt
std::optional<std::int64_t> ParseCents(std::string_view text, char separator);

// Whole cents with two decimals and the separator; "-" for a negative amount.
//   CentsText(1230, '.') -> "12.30"   CentsText(-5, ',') -> "-0,05"   CentsText(0, '.') -> "0.00"
std::string CentsText(std::int64_t cents, char separator);

// x rounded to cents as RoundToCents rounds it, with two decimals; fails
// with an Arithmetic error where RoundToCents does.
//   MoneyText(49.995, '.') -> "49.99" (the double lies below the half cent)
//   MoneyText(0.125, '.') -> "0.12"   MoneyText(-1.236, '.') -> "-1.24"   MoneyText(-0.004, '.') -> "0.00"
std::string MoneyText(double x, char separator);

// x with two decimals as MoneyText writes it; a value too large to round to
// cents (10^17 and more) in the general format instead.
//   TwoDecimalText(50, '.') -> "50.00"   TwoDecimalText(1e20, '.') -> "1E20"
std::string TwoDecimalText(double x, char separator);

// An amount typed in whole cents, read by ParseCents after the blanks at
// either end; a text that gives none, or whose mark may be a thousands
// separator (AmbiguousThousands), is an Input error that names the field by
// `name`, quotes the text and says which.
//   ReadAmount("99.50", "the total", '.') -> 9950   ReadAmount(" 10 ", "the total", '.') -> 1000
//   ReadAmount("1.234", "the total", '.') -> Input "the total \"1.234\" is not an amount in whole cents"
//   ReadAmount("1.000", "the stake", ',') -> Input "the stake \"1.000\" may hold a thousands separator:
//       write the amount with ',' as its decimal mark and no thousands separator"
//   ReadAmount("99999999999999", "the stake", '.') -> Input "the stake \"99999999999999\" is above the
//       largest amount, 10000000000000.00"
Result<std::int64_t> ReadAmount(std::string_view text, std::string_view name, char separator);

// A commission in per cent with at most two decimals, read by ParseCents, in
// hundredths of a per cent; whether it lies from 0 to 100 is the sum's to say,
// so anything beyond 10000 % is held at 10000 % and still refused there.
//   ParseCommission("5", '.') -> 500           ParseCommission("2,5", '.') -> 250
//   ParseCommission("20000", '.') -> 1000000   ParseCommission("-1", '.') -> nullopt
std::optional<int> ParseCommission(std::string_view text, char separator);

// A commission read by ParseCommission after the blanks at either end; a
// text that gives none, or whose mark may be a thousands separator, is an
// Input error that quotes it.
//   ReadCommission("5", '.') -> 500   ReadCommission("2,5", '.') -> 250
//   ReadCommission("-1", '.') -> Input "the commission \"-1\" is not a per cent with at most two decimals"
Result<int> ReadCommission(std::string_view text, char separator);

} // namespace kestrane
