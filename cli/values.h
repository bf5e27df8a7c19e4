#pragma once
// The figures of the values form (--values, --json) from what a calculation
// gives: whole cents, the texts a window shows, its field writes.

#include "calculators/common/fieldwrite_core.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// An amount of whole cents as a number of units: the double nearest it,
// whose shortest text is the amount's own (12.3 for 1230).
//   CentsValue(1230) -> 12.3   CentsValue(-5) -> -0.05
double CentsValue(std::int64_t cents);
double CentsValue(const mpz_class& cents);

// The number a window shows as `text` (its separator `separator`, or '.'),
// or none where it shows something else: an empty field, "Infinity".
//   ShownNumber("264,71", ',') -> 264.71   ShownNumber("", '.') -> none   ShownNumber("-150", '.') -> -150
std::optional<double> ShownNumber(std::string_view text, char separator);

// The text after a label's " = ": "EU Odds = 1.67" -> "1.67".
std::string_view LabelText(std::string_view label);

// The text the window writes into `field`, where it writes one.
//   {{"EditS1", "200"}}, "EditS1" -> "200"   {{"EditS1", "200"}}, "EditS2" -> none
std::optional<std::string_view> WrittenText(const std::vector<FieldWrite>& writes, std::string_view field);

// The numbers written into the fields `stem`1 .. `stem`count, NaN (null in
// the output) for a field not written or not holding a number.
//   {{"EditS1", "200"}}, "EditS", 2 -> {200, NaN}
std::vector<double> WrittenNumbers(const std::vector<FieldWrite>& writes, std::string_view stem, int count,
                                   char separator);

// The number written into `field`, where one is.
std::optional<double> WrittenNumber(const std::vector<FieldWrite>& writes, std::string_view field, char separator);

} // namespace kestrane::cli
