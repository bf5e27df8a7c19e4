#include "odds/margin/prices.h"

#include "odds/entry.h"
#include "odds/margin/fairodds.h"

namespace kestrane {

PricesRead ReadPrices(std::span<const std::string> texts, char separator)
{
    PricesRead read;
    if (texts.size() < kFewestPrices || texts.size() > kMostPrices) {
        read.error = "a book needs " + std::to_string(kFewestPrices) + " to " + std::to_string(kMostPrices)
                     + " prices, not " + std::to_string(texts.size());
        return read;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string name = "price " + std::to_string(i + 1);
        const OddsEntry entry = EditToDec(texts[i], separator);
        if (texts[i].empty())
            read.error = name + " is empty";
        else if (entry.warning)
            read.error = name + " \"" + texts[i] + "\" does not read as odds";
        else if (!(entry.value > 1))
            read.error = name + " \"" + texts[i] + "\" is not above 1";
        if (read.error) {
            read.prices.clear();
            return read;
        }
        read.prices.push_back(entry.value);
    }
    return read;
}

} // namespace kestrane
