#include "cli/shortest.h"

#include <charconv>
#include <cmath>

namespace kestrane::cli {

void AppendShortest(std::string& out, std::optional<double> value, char separator)
{
    if (!value || !std::isfinite(*value)) {
        out += "null";
        return;
    }
    char text[32]; // the longest shortest text, -2.2250738585072014e-308, is 24
    char* end = std::to_chars(text, text + sizeof text, *value).ptr;
    for (char* at = text; at != end; ++at) {
        if (*at == '.')
            *at = separator;
    }
    out.append(text, end);
}

} // namespace kestrane::cli
