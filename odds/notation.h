#pragma once
// Which notation a typed price is in, and the warning for one that does not read.

#include <string>
#include <string_view>

namespace kestrane {

enum class Notation { UK, EU, US };

// The first rule that matches decides: a "/" anywhere is UK, else a "." or ","
// is EU, else US.
//   NotationOf("1.5/2") -> UK   NotationOf("2,00") -> EU   NotationOf("1e2") -> US
Notation NotationOf(std::string_view text);

// The text, " is an invalid value", a carriage return, then the example line.
//   InvalidValueWarning("1/0", "Example: 4/5 or 2/1") -> "1/0 is an invalid value\rExample: 4/5 or 2/1"
std::string InvalidValueWarning(std::string_view text, std::string_view example);

} // namespace kestrane
