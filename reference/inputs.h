#pragma once
// Seeded random inputs for comparing the odds arithmetic with the exact model,
// drawn mostly where rounding faults hide: a few units in the last place
// around half cents, half thousandths, powers of ten, digit-count boundaries,
// the 64-bit limit of the cent count and the ends of the double range.

#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace kestrane::reference {

using Rng = std::mt19937_64;

// Arguments of RoundToCents.
double CentsInput(Rng& rng);

// Arguments of the general number format with `digits` significant digits
// (15 or 3): doubles and extended values.
long double NumberTextInput(Rng& rng, int digits);

// Texts for ParseDecimal: mostly well-formed numbers near a rounding
// boundary of double, and short random texts over the characters it knows.
std::string DecimalTextInput(Rng& rng, char separator);

// EU odds for DecToFrac; `inRange` asks for |x| below 2,147,000, where the
// result is defined, otherwise anything up to infinities and NaN.
double OddsInput(Rng& rng, bool inRange);

std::int32_t MoneylineInput(Rng& rng);

// Numerator and denominator for UKToUS.
std::pair<std::int32_t, std::int32_t> FractionInput(Rng& rng);

// A fraction to reduce: half FractionInput, half two members sharing a run
// of one to six factors from 2 to 25, repeats among them, so that each
// divisor is met once and again; some denominators are 0 or below.
std::pair<std::int32_t, std::int32_t> ReducibleFractionInput(Rng& rng);

// A decimal separator for one case: '.', ',' or now and then a third character.
char SeparatorInput(Rng& rng);

} // namespace kestrane::reference
