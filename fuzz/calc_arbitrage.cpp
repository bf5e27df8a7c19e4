// CalcArbitrage on a pasted multiplier text and four pasted odds (read by
// EditToDec): it never throws; it writes a prefix of the stakes, the total,
// the win pays and the profit, in that order, each a well-formed number
// text; the colour comes only after every write; a price of 0 or below among
// the active ones writes nothing; the colour follows the profit's sign.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "calculators/arbcalc/arbitrage_core.h"
#include "odds/entry.h"
#include "odds/parse.h"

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
    const fuzz::FuzzInput input = fuzz::SplitInput(data + 1, size - 1, 5);
    static const std::string kEmpty;
    static const std::string kStartMultiplier = "100";
    const int multiplier = MultiplierFromText(input.field(0, kStartMultiplier));
    KESTRANE_FUZZ_CHECK(multiplier >= 1 && multiplier <= 99999, std::to_string(multiplier));
    std::array<double, 4> odds{};
    bool guard = true;
    for (size_t i = 0; i < odds.size(); ++i) {
        odds[i] = EditToDec(input.field(i + 1, kEmpty), input.separator).value;
        guard = guard && (static_cast<int>(i) >= outcomes || odds[i] > 0);
    }
    const ArbitrageResult result = CalcArbitrage(outcomes, odds, multiplier, input.separator);

    std::vector<std::string> order;
    for (int i = 1; i <= outcomes; ++i)
        order.push_back("EditS" + std::to_string(i));
    order.push_back("EditST");
    for (int i = 1; i <= outcomes; ++i)
        order.push_back("EditW" + std::to_string(i));
    order.push_back("EditWT");

    const auto shown = [&] {
        return std::to_string(outcomes) + " outcomes, " + fuzz::Quote(input.fields.front()) + "...";
    };
    KESTRANE_FUZZ_CHECK(guard || (result.writes.empty() && !result.colour), shown());
    KESTRANE_FUZZ_CHECK(result.writes.size() <= order.size(), shown());
    KESTRANE_FUZZ_CHECK(!result.colour || result.writes.size() == order.size(), shown());
    for (size_t i = 0; i < result.writes.size(); ++i) {
        KESTRANE_FUZZ_CHECK(result.writes[i].field == order[i], shown() + " wrote " + result.writes[i].field);
        if (input.usualSeparator())
            fuzz::CheckNumberText(result.writes[i].text, input.separator, 15);
    }
    if (result.colour && input.usualSeparator()) {
        const double profit = ValueOrThrow(ParseDecimal(result.writes.back().text, input.separator));
        // A profit below half a cent shows 0 on either colour; a shown one has its sign.
        KESTRANE_FUZZ_CHECK(profit <= 0 || *result.colour == ProfitColour::Green, shown());
        KESTRANE_FUZZ_CHECK(profit >= 0 || *result.colour == ProfitColour::Red, shown());
    }
    return 0;
}
