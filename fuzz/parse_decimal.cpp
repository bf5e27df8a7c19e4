// ParseDecimal on any text and separator: the nearest double of the text's
// decimal value exactly when the exact model reads it, a failure otherwise.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "reference/model.h"
#include "odds/fperror.h"
#include "odds/parse.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.fields.front();
    std::optional<double> value;
    if (const Result<double> read = ParseDecimal(text, input.separator))
        value = *read;
    if (!input.unambiguousSeparator())
        return 0;
    const auto expected = reference::ModelParseDecimal(text, input.separator);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, " separator '%c': %a, exact reading %a", input.separator,
                  value ? *value : 0.0, expected ? *expected : 0.0);
    KESTRANE_FUZZ_CHECK(value.has_value() == expected.has_value(), fuzz::Quote(text) + buffer);
    KESTRANE_FUZZ_CHECK(!value || *value == *expected, fuzz::Quote(text) + buffer);
    return 0;
}
