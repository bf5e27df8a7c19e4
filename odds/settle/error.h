#pragma once
// The one refusal of settling: a slip that cannot be settled as typed, an
// ErrorException of kind Settle.

#include <string>
#include <utility>

#include "odds/error.h"

namespace kestrane {

// Its message names what is wrong and where: the bet type, the leg by its
// number and text, the stake or the terms.
//   SettleException("leg 2 is empty") -> what() "leg 2 is empty", kind Settle
inline ErrorException SettleException(std::string message)
{
    return ErrorException(ErrorKind::Settle, std::move(message));
}

} // namespace kestrane
