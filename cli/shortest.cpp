#include "cli/shortest.h"

#include "odds/numtext.h"

#include <cmath>

namespace kestrane::cli {

void AppendShortest(std::string& out, std::optional<double> value, char separator)
{
    if (!value || !std::isfinite(*value)) {
        out += "null";
        return;
    }
    char text[kShortestTextRoom];
    char* end = WriteShortestText(*value, text);
    for (char* at = text; at != end; ++at) {
        if (*at == '.')
            *at = separator;
    }
    out.append(text, end);
}

} // namespace kestrane::cli
