#pragma once
// Number texts: how values are shown, the one printer of the program's
// numbers. The decimal separator is always passed in by the caller; nothing
// here reads a setting. Every decimal text takes its digits from
// DecimalDigits (odds/decimaldigits.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// The shortest text that reads back as the same double, as std::to_chars
// writes it with no precision: '.' as its mark, an exponent where that is
// shorter, "inf" or "nan" for no number.
//   ShortestText(0.1) -> "0.1"   ShortestText(2.0 / 3) -> "0.6666666666666666"   ShortestText(20) -> "20"
//   ShortestText(1e22) -> "1e+22"
std::string ShortestText(double value);
// The same text written at `at`, which has room for kShortestTextRoom
// characters; returns its end.
//   WriteShortestText(0.5, at) -> at + 3, "0.5" at `at`
inline constexpr std::size_t kShortestTextRoom = 32; // the longest, -2.2250738585072014e-308, is 24
char* WriteShortestText(double value, char* at);

// A double with 17 significant digits, as printf's %.17g spells it: enough
// to read back the same double, for the command line's machine output.
//   ExactText(2.0 / 3) -> "0.66666666666666663"   ExactText(4.6) -> "4.5999999999999996"   ExactText(3) -> "3"
std::string ExactText(double value);
// The same text written into `space`, with no string of its own. The space
// is larger than the longest text (24 characters), so that the digits can be
// copied in blocks of one length whatever the text's.
//   ExactText(0.5, space) -> "0.5" in space
inline constexpr std::size_t kExactTextRoom = 48;
using ExactTextSpace = std::array<char, kExactTextRoom>;
std::string_view ExactText(double value, ExactTextSpace& space);
// The same text written at `at`, which has room for kExactTextRoom characters
// (the text's own and those the block copies pass over); returns its end.
// For a writer that puts many numbers side by side in one block of its own.
//   WriteExactText(0.5, at) -> at + 3, "0.5" at `at`
char* WriteExactText(double value, char* at);
// The same text appended to `out`, with no string of its own on the way.
//   AppendExactText(out = "[", 0.5) -> out "[0.5"
void AppendExactText(std::string& out, double value);

} // namespace kestrane
