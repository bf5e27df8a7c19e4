#pragma once
// Doubles spelt out for JSON with enough digits to read back the same double.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::cli {

// 17 significant digits, enough to tell any two doubles apart.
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

// The same, or the JSON literal null where there is no value; for JsonObject::Number.
//   ExactTextOrNull(0.5) -> "0.5"   ExactTextOrNull(std::nullopt) -> "null"
std::string ExactTextOrNull(const std::optional<double>& value);

} // namespace kestrane::cli
