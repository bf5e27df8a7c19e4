#include "odds/euoddstext.h"

#include "odds/numtext.h"

namespace kestrane {

std::string EuOddsText(double odds)
{
    std::string text = ShortestText(odds);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace kestrane
