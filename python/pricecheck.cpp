#include "python/pricecheck.h"

#include "odds/entry.h"
#include "odds/numtext.h"

#include <cmath>

namespace kestrane::python {

std::string PriceRefusal(double price, std::string_view name)
{
    std::string text;
    if (!std::isnan(price)) {
        text = ShortestText(price);
        // A whole number keeps its ".0", as repr() writes it: "1" alone would read as US odds.
        if (text.find_first_not_of("-0123456789") == std::string::npos)
            text += ".0";
    }
    Result<double> read = ReadPrice(text, name, '.');
    if (!read)
        return std::move(read).error().message;
    // A text that reads although its value is out of range (infinity spelt as a number).
    return QuotingMessage(name, text, "is not a finite price above 1");
}

} // namespace kestrane::python
