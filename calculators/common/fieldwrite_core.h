#pragma once
// The outputs of a calculation, in the order the window writes them.

#include <string>

namespace kestrane {

// One result text for the field of that control name ("EditS1", "EditWT", ...).
struct FieldWrite {
    std::string field;
    std::string text;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

} // namespace kestrane
