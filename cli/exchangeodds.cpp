/*
 * Reads a price through ReadExchangePrice and turns a refusal into an InputException that carries
 * the reader's message.
 */
#include "cli/exchangeodds.h"

#include "cli/fields.h"

namespace kestrane::cli {

exchange::Price ReadExchangeOdds(const std::string& text, const std::string& name, char separator)
{
    Result<exchange::Price> price = exchange::ReadExchangePrice(text, name, separator);
    if (!price.ok())
        throw InputException(std::move(price).error().message);
    return *price;
}

} // namespace kestrane::cli
