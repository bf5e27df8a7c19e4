// InvertOdds on any pasted text: the converter's properties, every label
// computed (none repeats the text), and the fraction shown is the
// converter's fraction upside down.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"
#include "fuzz/labels.h"

#include "calculators/oddsconv/convert_core.h"
#include "calculators/oddsinverter/invert_core.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.fields.front();
    const OddsLabels inverted = InvertOdds(text, input.separator);
    const fuzz::LabelPayloads shown = fuzz::CheckLabels(inverted, text);
    const std::string_view notation = fuzz::ExampleFor(text, "UK", "EU", "US");
    if (shown.count >= 1 && input.usualSeparator())
        fuzz::CheckNumberText(shown.eu, input.separator, notation == "US" ? 3 : 15);
    if (shown.count >= 2) {
        fuzz::CheckFractionText(shown.uk, "/");
        // The converter reaches its UK label whenever the inverter does, but
        // for a zero denominator (5/0), where only the inverter's division works.
        const OddsLabels conversion = ConvertOdds(text, input.separator);
        const fuzz::LabelPayloads converted = fuzz::CheckLabels(conversion, text);
        KESTRANE_FUZZ_CHECK(converted.count >= 2 || notation == "UK", fuzz::Quote(text));
        if (converted.count < 2)
            return 0;
        const size_t slash = converted.uk.find('/');
        const std::string upsideDown =
            std::string(converted.uk.substr(slash + 1)) + "/" + std::string(converted.uk.substr(0, slash));
        KESTRANE_FUZZ_CHECK(shown.uk == upsideDown, fuzz::Quote(text) + " inverted " + std::string(shown.uk));
    }
    if (shown.count >= 3)
        fuzz::CheckIntegerText(shown.us);
    return 0;
}
