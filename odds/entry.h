#pragma once
// Reading an odds field that takes EU, UK or US odds.

#include "odds/inputerror.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// What reading one odds field gives: EU odds, or 0 with the warning to show
// before the field is emptied. An empty text gives 0 and no warning.
struct OddsEntry {
    double value = 0;
    std::optional<std::string> warning;
};

// The field's text read as EU odds: "4/6" -> 1 + 4/6, "+200" -> 3, "-150" -> 1 + 100/150,
// "1.45" as it stands. Never throws.
//   EditToDec("4/6", '.') -> 1.6666666666666667   EditToDec("-1", '.') -> 101
//   EditToDec(".", '.') -> 0, no warning          EditToDec("", '.') -> 0, no warning
//   EditToDec("1/0", '.') -> 0, "1/0 is an invalid value\rExample: 4/5 or 2/1"
//   EditToDec("1.2.3", '.') -> 0, "1.2.3 is an invalid value\rExample: 1.50 or 3,00"
//   EditToDec("200 ", '.') -> 0, "200  is an invalid value\rExample: +200 or -150"
OddsEntry EditToDec(std::string_view text, char separator);

// A price that an outcome needs: the text read as EditToDec reads it, and
// above 1. A text that does not read, an empty one or a price not above 1 is
// an Input error that names the field by `name` and quotes the text, returned
// rather than thrown: a book of thirty bad prices gives thirty messages.
//   ReadPrice("4/6", "price 1", '.') -> 1.6666666666666667
//   ReadPrice("x", "price 2", '.') -> Input "price 2 \"x\" does not read: x is an invalid value
//       (Example: +200 or -150)"
//   ReadPrice("0.5", "price 1", '.') -> Input "price 1 \"0.5\" is not above 1"
//   ReadPrice("2", "price 1", '.') -> Input "price 1 \"2\": US odds run from +100 up and from
//       -100 down; write 2.0 for EU odds"   (no moneyline lies between: NoMoneyline)
//   ReadPrice("", "price 3", '.') -> Input "price 3 is empty"
Result<double> ReadPrice(std::string_view text, std::string_view name, char separator);

} // namespace kestrane
