#pragma once
// How a fuzzer's bytes become the texts a user could paste: the first byte
// picks the decimal separator, the rest is split into field texts at each
// line feed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrane::fuzz {

struct FuzzInput {
    char separator = '.';
    std::vector<std::string> fields;

    // '.' or ','. Other separators only have to survive: what a digit, a
    // sign or a blank as decimal separator should mean is nowhere defined.
    bool usualSeparator() const { return separator == '.' || separator == ','; }
    // A separator that cannot be confused with any other character of a number.
    bool unambiguousSeparator() const;
    // Field i, or `missing` when the input has fewer fields.
    const std::string& field(std::size_t i, const std::string& missing) const;
};

// Mostly '.' or ','; one byte in eight gives that byte itself as the separator.
// At least one field and at most maxFields; the last one keeps any further line feeds.
FuzzInput SplitInput(const std::uint8_t* data, std::size_t size, std::size_t maxFields);

} // namespace kestrane::fuzz
