#include "calculators/arbcalc/multiplier_core.h"

#include "odds/numtext.h"
#include "odds/parse.h"

#include <algorithm>

namespace kestrane {

int MultiplierValue(std::string_view text)
{
    try {
        return ParseInteger(text);
    } catch (const ConvertError&) {
        return kMultiplierMin;
    }
}

std::string MultiplierStepped(std::string_view text, int steps)
{
    // Widened so that no value of the text and no step count can overflow.
    const long long moved = static_cast<long long>(MultiplierValue(text)) + steps;
    return IntegerText(std::clamp<long long>(moved, kMultiplierMin, kMultiplierMax));
}

std::string MultiplierLeft(std::string_view text)
{
    try {
        const int value = ParseInteger(text);
        if (value < kMultiplierMin)
            return IntegerText(kMultiplierMin);
        if (value > kMultiplierMax)
            return IntegerText(kMultiplierMax);
    } catch (const ConvertError&) {
        // Not a whole number: the user's text is left alone.
    }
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
