#include "odds/football/message.h"

#include <charconv>

namespace kestrane::football {

std::string FigureText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace kestrane::football
