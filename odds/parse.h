#pragma once
// Reading numbers from typed or pasted text.

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kestrane {

// A text that does not read as the number asked for. Callers catch it and show
// their own message; what() is "'<text>' is not a valid integer value" or
// "'<text>' is not a valid floating point value".
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leading spaces, an optional sign, digits, nothing after them; the value must
// fit a signed 32-bit number.
//   ParseInteger(" 12") -> 12      ParseInteger("+007") -> 7    ParseInteger("-0") -> 0
//   ParseInteger("12 ") -> ConvertError     ParseInteger("2147483648") -> ConvertError
//   ParseInteger("") -> ConvertError        ParseInteger("1.0") -> ConvertError
std::int32_t ParseInteger(std::string_view text);

// Leading spaces, an optional sign, a mantissa with at most one decimal mark
// ('.', ',' or the given separator), an optional exponent, trailing spaces.
// The exponent is E or e, an optional sign and digits (none reads as 0); its
// digits are read while the exponent is below 500, and any left over fail.
// The value is the nearest double; a magnitude beyond the double range fails,
// one below it reads as the nearest double down to 0. The program's locale
// plays no part.
//   ParseDecimal("1.50", '.') -> 1.5    ParseDecimal("1,50", '.') -> 1.5
//   ParseDecimal(" -2.5 ", '.') -> -2.5 ParseDecimal("1e2", '.') -> 100
//   ParseDecimal("1E", '.') -> 1        ParseDecimal(".", '.') -> 0
//   ParseDecimal("1,000.5", '.') -> ConvertError   ParseDecimal("+", '.') -> ConvertError
double ParseDecimal(std::string_view text, char separator);

} // namespace kestrane
