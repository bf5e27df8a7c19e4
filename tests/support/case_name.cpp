#include "tests/support/case_name.h"

#include <cstdio>

namespace kestrane::test {

std::string CaseName(std::string_view label)
{
    if (label.empty())
        return "empty";
    std::string name;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const auto c = static_cast<unsigned char>(label[i]);
        if (label.substr(i, 4) == " -> ") {
            name += "_to_";
            i += 3;
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += static_cast<char>(c);
        } else if (c == '-') {
            name += "minus";
        } else if (c == '+') {
            name += "plus";
        } else if (c == '.') {
            name += 'p';
        } else if (c == ',') {
            name += "comma";
        } else if (c == '/') {
            name += "_over_";
        } else if (c == ' ') {
            name += '_';
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "_x%02X_", c);
            name += hex;
        }
    }
    return name;
}

} // namespace kestrane::test
