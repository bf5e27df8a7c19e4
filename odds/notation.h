#pragma once
// Which notation a typed price is in, how it reads there, and the warning for
// one that does not read.

#include "odds/fraction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

enum class Notation { UK, EU, US };

// The first rule that matches decides: a "/" anywhere is UK, else a "." or ","
// is EU, else US.
//   NotationOf("1.5/2") -> UK   NotationOf("2,00") -> EU   NotationOf("1e2") -> US
Notation NotationOf(std::string_view text);

// A typed price as its notation reads it, before any arithmetic; only the
// member of that notation is set. The fraction is as typed, not reduced.
struct TypedPrice {
    Fraction uk;
    double eu = 0;
    std::int32_t us = 0;
};

// The text read in the given notation: UK as two whole numbers either side of
// the first "/", EU as a decimal with '.', ',' or the separator as its mark,
// US as a signed whole number. Nothing when the text does not read there.
//   ReadTyped("4/6", Notation::UK, '.') -> uk 4/6     ReadTyped("1/2/3", Notation::UK, '.') -> nothing
//   ReadTyped("2,00", Notation::EU, '.') -> eu 2      ReadTyped("1.2.3", Notation::EU, '.') -> nothing
//   ReadTyped("-150", Notation::US, '.') -> us -150   ReadTyped("200 ", Notation::US, '.') -> nothing
std::optional<TypedPrice> ReadTyped(std::string_view text, Notation notation, char separator);

// The example line a reader shows under a text it cannot read, one per notation.
struct NotationExamples {
    std::string_view uk;
    std::string_view eu;
    std::string_view us;
};

//   ExampleOf(Notation::EU, {"Example: 4/5 or 2/1", "Example: 1.50 or 3,00", "Example: +200 or -150"})
//     -> "Example: 1.50 or 3,00"
std::string_view ExampleOf(Notation notation, const NotationExamples& examples);

// The text, " is an invalid value", a carriage return, then the example line.
//   InvalidValueWarning("1/0", "Example: 4/5 or 2/1") -> "1/0 is an invalid value\rExample: 4/5 or 2/1"
std::string InvalidValueWarning(std::string_view text, std::string_view example);

// The same warning written at the end of `out`, for a message that holds it.
//   out "Price 1: ", AppendInvalidValueWarning(out, "x", "Example: +200 or -150")
//     -> out "Price 1: x is an invalid value\rExample: +200 or -150"
void AppendInvalidValueWarning(std::string& out, std::string_view text, std::string_view example);

} // namespace kestrane
