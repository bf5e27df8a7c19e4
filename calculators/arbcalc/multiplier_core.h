#pragma once
// The rules of the Arbitrage Calculator's multiplier field, on its text alone.
// The field keeps whatever text it is given (typing is filtered, pasting is
// not); its text is judged only when it is read, stepped or left.

#include <string>
#include <string_view>

namespace kestrane {

inline constexpr int kMultiplierMin = 1;
inline constexpr int kMultiplierMax = 99999;
inline constexpr int kMultiplierMaxLength = 5;
inline constexpr int kMultiplierInitial = 100;

// The field's value: its text read as a whole number, or the minimum when the
// text is not one. Not held to the bounds, since a typed text may lie outside
// them until the field is left.
//   MultiplierValue("250") -> 250   MultiplierValue("+007") -> 7
//   MultiplierValue("0") -> 0       MultiplierValue("-5") -> -5
//   MultiplierValue("") -> 1        MultiplierValue("-") -> 1    MultiplierValue("2.5") -> 1
int MultiplierValue(std::string_view text);

// The text after the arrows were used: the value moved by `steps` and kept
// within the bounds.
//   MultiplierStepped("100", 1) -> "101"     MultiplierStepped("100", -1) -> "99"
//   MultiplierStepped("99999", 1) -> "99999" MultiplierStepped("1", -1) -> "1"
//   MultiplierStepped("", 1) -> "2"          MultiplierStepped("0", 1) -> "1"
std::string MultiplierStepped(std::string_view text, int steps);

// The text once the field has lost the focus: a whole number outside the
// bounds becomes the nearer bound; every other text stays as it is.
//   MultiplierLeft("0") -> "1"     MultiplierLeft("-20") -> "1"   MultiplierLeft("100") -> "100"
//   MultiplierLeft("") -> ""       MultiplierLeft("2.5") -> "2.5" MultiplierLeft("+5") -> "+5"
std::string MultiplierLeft(std::string_view text);

// Keystroke rule of the field: the digits, "+", "-", the decimal separator and
// control characters other than Enter (backspace, clipboard keys) pass; any
// other character gives 0 and is refused.
//   MultiplierKeyFilter('7', '.') -> '7'   MultiplierKeyFilter(',', ',') -> ','
//   MultiplierKeyFilter(',', '.') -> 0     MultiplierKeyFilter(13, '.') -> 0
//   MultiplierKeyFilter(8, '.') -> 8       MultiplierKeyFilter(22, '.') -> 22  (Ctrl+V)
//   MultiplierKeyFilter('a', '.') -> 0     MultiplierKeyFilter(' ', '.') -> 0
char32_t MultiplierKeyFilter(char32_t key, char separator);

} // namespace kestrane
