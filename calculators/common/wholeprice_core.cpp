/*
 * Recognises an optionally signed run of digits with at most two significant ones and builds the
 * message that refuses it as a price.
 */
#include "calculators/common/wholeprice_core.h"

namespace kestrane {

std::optional<std::string> ShortWholeNumber(std::string_view text, std::string_view caption, char separator)
{
    const bool signed_ = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(signed_ ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Leading zeros do not count: "007" leaves "7". For "00" the search finds nothing, std::min
    // falls back to the full length, and the empty rest is read as 0 below.
    const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() > 2)
        return std::nullopt;
    std::string message = std::string(caption) + " \"" + std::string(text)
                          + "\" is not a price: US odds start at +100 or -100";
    const int value = significant.empty() ? 0 : std::stoi(std::string(significant));
    // The text cannot be empty here, as it has at least one digit. "+5" gets the decimal hint like
    // "5"; "1" and "-5" do not.
    if (text.front() != '-' && value >= 2)
        message += "; for decimal odds type " + std::to_string(value) + separator + "0";
    return message;
}

} // namespace kestrane
