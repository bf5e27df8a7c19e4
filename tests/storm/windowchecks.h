#pragma once
// What holds in the six calculator windows after any user action, whatever
// was typed or pasted: read-only results that read back as numbers, count
// fields never empty, optional columns that match the outcome choice, texts
// within their fields' limits, icons of minimised windows side by side in
// the frame.

#include "tests/storm/fieldsnapshot.h"
#include "tests/storm/stormwindows.h"

#include <QString>

namespace kestrane::storm {

// What is wrong with the windows as `shown` (a snapshot of their forms), or an
// empty text.
QString CheckWindows(const StormWindows& windows, const Snapshot& shown, char separator);

// Number texts as the calculators write them.
//   ReadsAsDecimal("", '.') -> false      ReadsAsDecimal("1.5E20", '.') -> true
//   ReadsAsDecimal("INF", '.') -> false   ReadsAsDecimal("1,5", ',') -> true
bool ReadsAsDecimal(const QString& text, char separator);
// A whole number written without sign or separators, "-" when negative.
//   ReadsAsWhole("-150") -> true   ReadsAsWhole("+150") -> false   ReadsAsWhole("1.0") -> false
bool ReadsAsWhole(const QString& text);
// Two whole numbers around `between`.
//   ReadsAsFraction("2/3", "/") -> true   ReadsAsFraction("11 / 9", " / ") -> true
//   ReadsAsFraction("2/", "/") -> false
bool ReadsAsFraction(const QString& text, const QString& between);

} // namespace kestrane::storm
