// CalcOdds on six pasted count texts: the only warning is "Invalid number";
// cells are filled column by column and a failure leaves the rest empty;
// every cell holds a well-formed text; counts that are not negative and small
// enough for every figure to fit 32 bits never fail, and their probabilities
// lie in 0..100.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "odds/parse.h"
#include "calculators/oddscalc/matchodds_core.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 6);
    static const std::string kStart = "0";
    std::array<std::string_view, 6> counts;
    bool small = true;
    std::int64_t total = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = input.field(i, kStart);
        const Result<std::int32_t> c = ParseInteger(input.field(i, kStart));
        small = small && c && *c >= 0;
        total += c ? *c : 0;
    }
    // With every count smoothed by one at most, the total and the moneylines
    // (up to 100 times the total) stay in 32 bits, where every figure is defined.
    small = small && (total + 6) * 100 < INT32_MAX;
    const OddsTable table = CalcOdds(counts, input.separator);
    const auto shown = [&] { return fuzz::Quote(input.fields.front()) + "..."; };

    KESTRANE_FUZZ_CHECK(!table.warning || *table.warning == "Invalid number", shown());
    KESTRANE_FUZZ_CHECK(!small || !table.warning, shown());
    bool filled = true;
    for (size_t column = 0; column < 6; ++column) {
        for (size_t row = 0; row < 4; ++row) {
            const std::string& cell = table.cells[row][column];
            if (cell.empty()) {
                filled = false;
                continue;
            }
            KESTRANE_FUZZ_CHECK(filled, shown() + " cell after an empty one");
            if (row == 0 && input.usualSeparator())
                fuzz::CheckNumberText(cell, input.separator, 15);
            else if (row == 1)
                fuzz::CheckFractionText(cell, " / ");
            else if (row >= 2)
                fuzz::CheckIntegerText(cell);
            if (row == 3 && small) {
                const long percent = std::stol(cell);
                KESTRANE_FUZZ_CHECK(percent >= 0 && percent <= 100, cell);
            }
        }
    }
    KESTRANE_FUZZ_CHECK(filled == !table.warning, shown());
    return 0;
}
