#include "calculators/arbcalc/multiplier_core.h"

#include "odds/numtext.h"
#include "odds/parse.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kestrane {

int MultiplierValue(std::string_view text)
{
    const Result<std::int32_t> value = ParseInteger(text);
    return value ? *value : kMultiplierMin;
}

std::string MultiplierStepped(std::string_view text, int steps)
{
    // Widened so that no value of the text and no step count can overflow.
    const long long moved = static_cast<long long>(MultiplierValue(text)) + steps;
    return IntegerText(std::clamp<long long>(moved, kMultiplierMin, kMultiplierMax));
}

std::string MultiplierLeft(std::string_view text)
{
    // A text that is not a whole number is the user's, and is left alone.
    const Result<std::int32_t> value = ParseInteger(text);
    if (value && *value < kMultiplierMin)
        return IntegerText(kMultiplierMin);
    if (value && *value > kMultiplierMax)
        return IntegerText(kMultiplierMax);
    return std::string(text);
}

char32_t MultiplierKeyFilter(char32_t key, char separator)
{
    constexpr char32_t kEnter = 13;
    const bool control = key < 32 && key != kEnter;
    const bool digit = key >= '0' && key <= '9';
    const bool sign = key == '+' || key == '-';
    const bool decimalMark = key == static_cast<unsigned char>(separator);
    return control || digit || sign || decimalMark ? key : 0;
}

} // namespace kestrane
