#include "odds/football/message.h"

#include <charconv>

namespace kestrane::football {

std::string QuotedText(std::string_view text)
{
    constexpr std::size_t kMost = 80; // a line of a terminal
    std::string quoted = "\"";
    quoted.append(text.substr(0, kMost));
    if (text.size() > kMost)
        quoted.append("...");
    quoted.push_back('"');
    return quoted;
}

std::string FigureText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace kestrane::football
