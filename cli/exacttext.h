#pragma once
// Doubles spelt out for JSON with enough digits to read back the same double:
// odds/numtext.h's ExactText, and JSON's null where there is no value.

#include "odds/numtext.h"

#include <optional>
#include <string>

namespace kestrane::cli {

//   ExactTextOrNull(0.5) -> "0.5"   ExactTextOrNull(std::nullopt) -> "null"
std::string ExactTextOrNull(const std::optional<double>& value);

} // namespace kestrane::cli
