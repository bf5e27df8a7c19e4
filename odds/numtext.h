#pragma once
// Number texts: how values are shown. The decimal separator is always passed
// in by the caller; nothing here reads a setting.

#include <cstdint>
#include <string>

namespace kestrane {

// General format with 15 significant digits: fixed notation from 0.0001 up to
// below 1E15, scientific beyond; never a thousands separator, a trailing
// separator or a trailing zero after it.
//   GeneralText(1.5, '.') -> "1.5"          GeneralText(1.5, ',') -> "1,5"
//   GeneralText(0.1 + 0.2, '.') -> "0.3"    GeneralText(2.0 / 3, '.') -> "0.666666666666667"
//   GeneralText(-2.5, '.') -> "-2.5"        GeneralText(0.00001234, '.') -> "1.234E-5"
//   GeneralText(1e15, '.') -> "1E15"        GeneralText(-0.0, '.') -> "0"
// The arithmetic fails before it could produce an infinity or NaN; should one
// come in all the same, it shows as "INF", "-INF" or "NAN".
std::string GeneralText(long double x, char separator);

// The same format with 3 significant digits; a dropped digit 5 rounds away from zero.
//   ThreeDigitText(1.6667, '.') -> "1.67"   ThreeDigitText(1.125, '.') -> "1.13"
//   ThreeDigitText(999.5, '.') -> "1E3"     ThreeDigitText(1234.5, '.') -> "1.23E3"
//   ThreeDigitText(0.00012345, '.') -> "0.000123"   ThreeDigitText(1.005, '.') -> "1"
std::string ThreeDigitText(long double x, char separator);

// Decimal digits, "-" for a negative value, no "+" and no separators.
//   IntegerText(-150) -> "-150"   IntegerText(0) -> "0"
std::string IntegerText(std::int64_t n);

} // namespace kestrane
