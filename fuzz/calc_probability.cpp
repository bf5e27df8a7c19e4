// CalcProbability on four pasted odds (read by EditToDec): it throws nothing
// but the floating-point error that the window shows in its error box, and
// then has written nothing; otherwise it writes the margin, then one
// probability per active column, each a well-formed number text; a price of
// 0 or below among the active ones writes nothing.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "odds/entry.h"
#include "odds/fperror.h"
#include "calculators/perccalc/probability_core.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size == 0)
        return 0;
    const int outcomes = 2 + data[0] % 3;
    const fuzz::FuzzInput input = fuzz::SplitInput(data + 1, size - 1, 4);
    static const std::string kEmpty;
    std::array<double, 4> odds{};
    bool guard = true;
    for (size_t i = 0; i < odds.size(); ++i) {
        odds[i] = EditToDec(input.field(i, kEmpty), input.separator).value;
        guard = guard && (static_cast<int>(i) >= outcomes || odds[i] > 0);
    }
    std::vector<FieldWrite> writes;
    try {
        writes = CalcProbability(outcomes, odds, input.separator);
    } catch (const ErrorException&) {
        return 0;
    }
    const auto shown = [&] {
        return std::to_string(outcomes) + " outcomes, " + fuzz::Quote(input.fields.front()) + "...";
    };
    if (!guard) {
        KESTRANE_FUZZ_CHECK(writes.empty(), shown());
        return 0;
    }
    KESTRANE_FUZZ_CHECK(writes.size() == static_cast<size_t>(outcomes) + 1, shown());
    KESTRANE_FUZZ_CHECK(writes[0].field == "EditMN", shown() + " wrote " + writes[0].field);
    for (int i = 1; i <= outcomes; ++i)
        KESTRANE_FUZZ_CHECK(writes[i].field == "EditP" + std::to_string(i), shown() + " wrote " + writes[i].field);
    if (input.usualSeparator())
        for (const FieldWrite& w : writes)
            fuzz::CheckNumberText(w.text, input.separator, 15);
    return 0;
}
