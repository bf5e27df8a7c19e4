#include "odds/notation.h"

namespace kestrane {

Notation NotationOf(std::string_view text)
{
    if (text.find('/') != std::string_view::npos)
        return Notation::UK;
    if (text.find_first_of(".,") != std::string_view::npos)
        return Notation::EU;
    return Notation::US;
}

std::string InvalidValueWarning(std::string_view text, std::string_view example)
{
    std::string warning(text);
    warning += " is an invalid value\r";
    warning += example;
    return warning;
}

} // namespace kestrane
