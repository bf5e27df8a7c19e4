// ConvertOdds on any pasted text: labels in order with their prefixes, the
// typed text repeated where it is shown as typed, well-formed numbers
// elsewhere, and the warning of the text's notation.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"
#include "fuzz/labels.h"

#include "calculators/oddsconv/convert_core.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.fields.front();
    const OddsLabels result = ConvertOdds(text, input.separator);
    const fuzz::LabelPayloads shown = fuzz::CheckLabels(result, text);
    const std::string_view notation = fuzz::ExampleFor(text, "UK", "EU", "US");
    if (shown.count >= 1) {
        if (notation == "EU")
            KESTRANE_FUZZ_CHECK(shown.eu == text, fuzz::Quote(text));
        else if (input.usualSeparator())
            fuzz::CheckNumberText(shown.eu, input.separator, notation == "UK" ? 15 : 3);
    }
    if (shown.count >= 2)
        fuzz::CheckFractionText(shown.uk, "/");
    if (shown.count >= 3) {
        if (notation == "US")
            KESTRANE_FUZZ_CHECK(shown.us == text, fuzz::Quote(text));
        else
            fuzz::CheckIntegerText(shown.us);
    }
    return 0;
}
