// ParseInteger on any text: it accepts exactly leading blanks, a sign and
// digits of a 32-bit value, and throws nothing but the Input ErrorException.

#include "fuzz/checks.h"

#include "odds/numtext.h"
#include "odds/parse.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// The same grammar, read independently.
std::optional<std::int64_t> Expected(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{1} << 32)
            value = std::int64_t{1} << 32; // out of range either way
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto expected = Expected(text);
    try {
        const std::int32_t value = ValueOrThrow(ParseInteger(text));
        KESTRANE_FUZZ_CHECK(expected && *expected == value, fuzz::Quote(text));
        const std::string shown = IntegerText(value);
        fuzz::CheckIntegerText(shown);
        KESTRANE_FUZZ_CHECK(ValueOrThrow(ParseInteger(shown)) == value, shown);
    } catch (const ErrorException&) {
        KESTRANE_FUZZ_CHECK(!expected, fuzz::Quote(text));
    }
    return 0;
}
