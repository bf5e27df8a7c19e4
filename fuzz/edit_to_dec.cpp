// EditToDec on any pasted text: it never throws; an empty text gives 0
// silently; a rejected text gives 0 and a warning whose first line repeats
// the text exactly, with the example of the notation the text seemed to use;
// an accepted text gives the value of its notation, computed exactly here.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "reference/exact.h"
#include "reference/model.h"
#include "odds/entry.h"
#include "odds/parse.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

using namespace kestrane;
using reference::RoundDouble;
using reference::RoundExtended;

// The value of an accepted text; nullopt when the text is to be rejected.
std::optional<double> Expected(std::string_view text, char separator)
{
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const auto n = ParseInteger(text.substr(0, slash));
        const auto d = ParseInteger(text.substr(slash + 1));
        if (!n || !d || *d == 0)
            return std::nullopt;
        const mpq_class q = RoundExtended(mpq_class{*n} / mpq_class{*d});
        return reference::ToMachineDouble(RoundDouble(RoundExtended(q + 1)));
    }
    if (text.find_first_of(".,") != std::string_view::npos)
        return reference::ModelParseDecimal(text, separator);
    const auto n = ParseInteger(text);
    if (!n)
        return std::nullopt;
    const mpq_class m{*n};
    const mpq_class sum = *n < 0 ? RoundExtended((abs(m) + 100) / abs(m)) : RoundExtended((m + 100) / 100);
    return reference::ToMachineDouble(RoundDouble(sum));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.fields.front();
    const OddsEntry entry = EditToDec(text, input.separator);
    KESTRANE_FUZZ_CHECK(std::isfinite(entry.value), fuzz::Quote(text));
    if (text.empty()) {
        KESTRANE_FUZZ_CHECK(entry.value == 0 && !entry.warning, "empty text");
        return 0;
    }
    if (entry.warning) {
        KESTRANE_FUZZ_CHECK(entry.value == 0, fuzz::Quote(text));
        fuzz::CheckInvalidValueWarning(*entry.warning, text,
                                       fuzz::ExampleFor(text, "Example: 4/5 or 2/1", "Example: 1.50 or 3,00",
                                                        "Example: +200 or -150"));
    }
    if (!input.unambiguousSeparator())
        return 0;
    const auto expected = Expected(text, input.separator);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, " gives %a, exact %a", entry.value, expected ? *expected : 0.0);
    KESTRANE_FUZZ_CHECK(entry.warning.has_value() == !expected.has_value(), fuzz::Quote(text) + buffer);
    KESTRANE_FUZZ_CHECK(!expected || entry.value == *expected, fuzz::Quote(text) + buffer);
    return 0;
}
