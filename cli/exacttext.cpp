/*
 * Gives ExactText's digits for a value, null for none.
 */
#include "cli/exacttext.h"

namespace kestrane::cli {

std::string ExactTextOrNull(const std::optional<double>& value)
{
    return value ? ExactText(*value) : "null";
}

} // namespace kestrane::cli
