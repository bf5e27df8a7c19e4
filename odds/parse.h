#pragma once
// Reading numbers from typed or pasted text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrane {

// Leading spaces, an optional sign, digits, nothing after them; the value must
// fit a signed 32-bit number. Anything else gives no value; reading a text
// that fails costs no more than one that reads.
//   TryParseInteger(" 12") -> 12      TryParseInteger("+007") -> 7    TryParseInteger("-0") -> 0
//   TryParseInteger("12 ") -> nullopt           TryParseInteger("2147483648") -> nullopt
//   TryParseInteger("") -> nullopt              TryParseInteger("1.0") -> nullopt
std::optional<std::int32_t> TryParseInteger(std::string_view text);

// TryParseInteger, throwing an Input ErrorException for a text that gives no
// value, what() "'<text>' is not a valid integer value".
//   ParseInteger(" 12") -> 12      ParseInteger("12 ") -> Input "'12 ' is not a valid integer value"
std::int32_t ParseInteger(std::string_view text);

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
// The value is the nearest double; a magnitude beyond the double range gives
// no value, one below it reads as the nearest double down to 0. The program's
// locale plays no part.
//   TryParseDecimal("1.50", '.') -> 1.5    TryParseDecimal("1,50", '.') -> 1.5
//   TryParseDecimal(" -2.5 ", '.') -> -2.5 TryParseDecimal("1e2", '.') -> 100
//   TryParseDecimal("1E", '.') -> 1        TryParseDecimal(".", '.') -> 0
//   TryParseDecimal("1,000.5", '.') -> nullopt   TryParseDecimal("+", '.') -> nullopt
//   TryParseDecimal("1e400", '.') -> nullopt     TryParseDecimal("1e-400", '.') -> 0
std::optional<double> TryParseDecimal(std::string_view text, char separator);

// TryParseDecimal, throwing an Input ErrorException for a text that gives no
// value, what() "'<text>' is not a valid floating point value".
//   ParseDecimal("1,50", '.') -> 1.5    ParseDecimal("1.5.0", '.') -> Input "'1.5.0' is not a valid floating point value"
double ParseDecimal(std::string_view text, char separator);

} // namespace kestrane
