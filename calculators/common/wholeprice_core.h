#pragma once
// A Tools window's price typed as a whole number from -99 to 99. US odds lie
// at +100 and beyond or -100 and beyond, so such a number is no US price; on
// an exchange, where prices are decimal, "5" means 5.0. The windows refuse it
// with a word, where the specified readers would take it as US odds.

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// The message that refuses `text` in the field captioned `caption`, or
// nothing when the text is not such a number; a price of 2 or more is offered
// as a decimal.
//   ShortWholeNumber("5", "Back odds", '.')
//     -> "Back odds \"5\" is not a price: US odds start at +100 or -100; for decimal odds type 5.0"
//   ShortWholeNumber("-50", "Price 2", ',') -> "Price 2 \"-50\" is not a price: US odds start at +100 or -100"
//   ShortWholeNumber("150", ...) -> nullopt   ShortWholeNumber("5.0", ...) -> nullopt
//   ShortWholeNumber("", ...) -> nullopt
std::optional<std::string> ShortWholeNumber(std::string_view text, std::string_view caption, char separator);

} // namespace kestrane
