#pragma once
// A typed price read exactly and strictly, for the sums that are exact (the
// exchange's, a settlement's): the value the text states, not the double
// nearest it, and no text read one way that a bettor may have meant another.

#include "odds/error.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// Whether a decimal mark may be a thousands separator: the mark is not the
// separator in force and exactly three digits follow it, so "1.000" under
// a ',' separator may mean 1000 or 1, and "2,500" under '.' 2500 or 2.5.
// A mark that is the separator in force is never in doubt.
//   AmbiguousThousands("1.000", ',') -> true    AmbiguousThousands("1.000", '.') -> false
//   AmbiguousThousands("2,500", '.') -> true    AmbiguousThousands("2,50", '.') -> false
//   AmbiguousThousands("1.5", ',') -> false     AmbiguousThousands("1.000e1", ',') -> true
bool AmbiguousThousands(std::string_view text, char separator);

// The text without the blanks (spaces, tabs) at either end.
//   TrimBlanks("  4/6 ") -> "4/6"   TrimBlanks("\t") -> ""
std::string_view TrimBlanks(std::string_view text);

// Why a moneyline text (digits with an optional sign, blanks trimmed) is no
// price: between -100 and +100 no moneyline is quoted, and a whole number
// there was most likely meant as EU odds. Nothing for any other text.
//   NoMoneyline("5", '.') -> "US odds run from +100 up and from -100 down; write 5.0 for EU odds"
//   NoMoneyline("-99", '.') -> "US odds run from +100 up and from -100 down"
//   NoMoneyline("+150", '.') -> nothing   NoMoneyline("2.5", '.') -> nothing   NoMoneyline("4/6", '.') -> nothing
std::optional<std::string> NoMoneyline(std::string_view text, char separator);

// A price above 1 in EU, UK or US odds, as exact EU odds. Blanks at either
// end are left out. A "/" makes it UK (whole numbers of any length either
// side: the fraction plus 1), else a decimal mark or an exponent makes it EU
// (its decimal value: "2e0" and "1.5e2" alike), else it is a US moneyline
// of +100 and up or -100 and down (between them no moneyline is quoted, so
// "5" is refused, not read as 1.05). A decimal mark that may be a
// thousands separator is refused. The error (ErrorKind::Input) names the
// field by `name` and quotes the text.
//   ReadExactPrice("4/6", "the back odds", '.') -> 5/3   ReadExactPrice(" 1.91 ", "the back odds", '.') -> 191/100
//   ReadExactPrice("-150", "the odds", '.') -> 5/3       ReadExactPrice("2e0", "the odds", '.') -> 2
//   ReadExactPrice("12345678901/10000000000", "the odds", '.') -> 22345678901/10000000000
//   ReadExactPrice("5", "the back odds", '.') -> error "the back odds \"5\": US odds run from +100 up
//       and from -100 down; write 5.0 for EU odds"
//   ReadExactPrice("-99", "the odds", '.') -> error "the odds \"-99\": US odds run from +100 up and from -100 down"
//   ReadExactPrice("2,500", "the odds", '.') -> error "the odds \"2,500\": may hold a thousands separator;
//       write the price with '.' as its decimal mark and no thousands separator"
//   ReadExactPrice("1/0", "the odds", '.') -> error "the odds \"1/0\": not a price (as 5/1, 6.0 or +500)"
//   ReadExactPrice("0.5", "the odds", '.') -> error "the odds \"0.5\": not above 1"
//   ReadExactPrice("", "the odds", '.') -> error "the odds: empty"
Result<mpq_class> ReadExactPrice(std::string_view text, std::string_view name, char separator);

} // namespace kestrane
