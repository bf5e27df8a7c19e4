#include "cli/separator.h"

#include "odds/parse.h"

#include <clocale>
#include <cstring>
#include <string>

namespace kestrane::cli {

char LocaleDecimalSeparator()
{
    // setlocale hands back a pointer into its own storage, which the next call overwrites.
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string previous = current ? current : "C";
    char separator = '.';
    if (std::setlocale(LC_ALL, "")) {
        const char* point = std::localeconv()->decimal_point;
        if (point && std::strlen(point) == 1 && UsableSeparator(point[0]))
            separator = point[0];
    }
    // The process goes on in the locale it had, so that nothing else (number
    // output of the standard library included) changes with the user's settings.
    std::setlocale(LC_ALL, previous.c_str());
    return separator;
}

std::string SeparatorProblem(const std::string& text)
{
    if (text.size() == 1 && UsableSeparator(text[0]))
        return "";
    return "the separator must be one ASCII punctuation character other than + - /, such as . or ,";
}

} // namespace kestrane::cli
