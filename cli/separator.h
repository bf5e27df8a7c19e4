#pragma once
// The decimal separator that every number text of a run is read and written with.

#include <string>

namespace kestrane::cli {

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), or '.'
// when the locale is unknown or its separator is not a usable single character.
// The process locale is left as it was.
//   with LC_ALL=C -> '.'   with LC_ALL=de_DE.UTF-8 installed -> ','
char LocaleDecimalSeparator();

// The message for an unusable --separator text, or "" when it is usable.
//   SeparatorProblem(",") -> ""   SeparatorProblem("ab") -> "the separator must be one character ..."
std::string SeparatorProblem(const std::string& text);

} // namespace kestrane::cli
