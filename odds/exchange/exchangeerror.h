#pragma once
// Inputs that no exchange sum can take: an ErrorException of kind Exchange
// whose message says which and why.

#include <string>
#include <utility>

#include "odds/error.h"

namespace kestrane {

//   ExchangeException("the commission must lie from 0 to 100 %") -> that what(), kind Exchange
inline ErrorException ExchangeException(std::string message)
{
    return ErrorException(ErrorKind::Exchange, std::move(message));
}

} // namespace kestrane
