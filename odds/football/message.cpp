/*
 * Formats the engine's message figures by passing each double unchanged to ShortestText.
 */
#include "odds/football/message.h"

#include "odds/numtext.h"

namespace kestrane::football {

std::string FigureText(double value)
{
    return ShortestText(value);
}

} // namespace kestrane::football
