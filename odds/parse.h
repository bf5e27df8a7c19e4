#pragma once
// Reading numbers from typed or pasted text.

#include <cstdint>
#include <string_view>

#include "odds/error.h"

namespace kestrane {

// Leading spaces, an optional sign, digits, nothing after them; the value must
// fit a signed 32-bit number. Anything else is an Input error whose message is
// "'<text>' is not a valid integer value"; callers show their own message.
//   ParseInteger(" 12") -> 12      ParseInteger("+007") -> 7    ParseInteger("-0") -> 0
//   ParseInteger("12 ") -> Input "'12 ' is not a valid integer value"
//   ParseInteger("2147483648") -> Input     ParseInteger("") -> Input     ParseInteger("1.0") -> Input
Result<std::int32_t> ParseInteger(std::string_view text);

// Whether c can serve as the user's decimal separator: one printable ASCII
// character that has no other role in an odds or number text (no digit,
// letter, blank, sign or slash). Where the system's separator fails this,
// '.' is used instead.
//   UsableSeparator(',') -> true   UsableSeparator('\'') -> true
//   UsableSeparator('7') -> false  UsableSeparator('e') -> false  UsableSeparator('/') -> false
bool UsableSeparator(char c);

// Leading spaces, an optional sign, a mantissa with at most one decimal mark
// ('.', ',' or the given separator), an optional exponent, trailing spaces.
// The exponent is E or e, an optional sign and digits (none reads as 0); its
// digits are read while the exponent is below 500, and any left over fail.
// The value is the nearest double; a magnitude beyond the double range is
// refused, one below it reads as the nearest double down to 0. The program's
// locale plays no part. A text refused is an Input error whose message is
// "'<text>' is not a valid floating point value".
//   ParseDecimal("1.50", '.') -> 1.5    ParseDecimal("1,50", '.') -> 1.5
//   ParseDecimal(" -2.5 ", '.') -> -2.5 ParseDecimal("1e2", '.') -> 100
//   ParseDecimal("1E", '.') -> 1        ParseDecimal(".", '.') -> 0
//   ParseDecimal("1,000.5", '.') -> Input "'1,000.5' is not a valid floating point value"
//   ParseDecimal("+", '.') -> Input     ParseDecimal("1e400", '.') -> Input     ParseDecimal("1e-400", '.') -> 0
Result<double> ParseDecimal(std::string_view text, char separator);

} // namespace kestrane
