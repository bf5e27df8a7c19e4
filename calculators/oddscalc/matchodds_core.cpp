#include "calculators/oddscalc/matchodds_core.h"

#include "odds/fperror.h"
#include "odds/fraction.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"

#include <cstdint>

namespace kestrane {
namespace {

constexpr const char* kInvalidNumber = "Invalid number";

enum Row { kEU, kUK, kUS, kProbability };

// A zero count means no evidence yet; one more result of every kind keeps each
// market priced. Each test sees the increases before it, so a negative count
// can reach zero and add one again.
void SmoothZeros(std::array<std::int32_t, 6>& counts)
{
    for (std::int32_t& tested : counts) {
        if (tested != 0)
            continue;
        for (std::int32_t& count : counts)
            count = Fit32(std::int64_t{count} + 1);
    }
}

// Every cell is stored as soon as it is ready, so a failure keeps the cells before it.
// Sums are formed exactly in 64 bits, where no count or sum can overflow, and
// must fit 32 (Fit32): beyond them the prices would be made of the low bits of
// the true sums.
void FillTable(OddsTable& table, const std::array<std::string_view, 6>& texts, char separator)
{
    std::array<std::int32_t, 6> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = ParseInteger(texts[i]);
    SmoothZeros(counts);

    const auto [hw, hd, hl, aw, ad, al] = counts;
    const std::int32_t home = Fit32(std::int64_t{hw} + al);
    const std::int32_t draw = Fit32(std::int64_t{hd} + ad);
    const std::int32_t away = Fit32(std::int64_t{aw} + hl);
    const std::int32_t total = Fit32(std::int64_t{hw} + hd + hl + aw + ad + al);
    const std::int32_t marketCounts[6] = {
        home, draw, away, Fit32(std::int64_t{draw} + home), Fit32(std::int64_t{draw} + away),
        Fit32(std::int64_t{away} + home)};

    for (std::size_t market = 0; market < 6; ++market) {
        const std::int32_t k = marketCounts[market];
        // The odds against k results out of the total.
        const Fraction odds = SimplifyFrac(Fit32(std::int64_t{total} - k), k);
        table.cells[kEU][market] = GeneralText(RoundToCents(ToDouble(Add(Div(odds.num, odds.den), 1))), separator);
        table.cells[kUK][market] = IntegerText(odds.num) + " / " + IntegerText(odds.den);
        table.cells[kUS][market] = IntegerText(UKToUS(odds.num, odds.den));
        table.cells[kProbability][market] = IntegerText(RoundToWhole(Mul(Div(k, total), 100)));
    }
}

} // namespace

OddsTable CalcOdds(const std::array<std::string_view, 6>& counts, char separator)
{
    OddsTable table;
    try {
        FillTable(table, counts, separator);
    } catch (const ConvertError&) {
        table.warning = kInvalidNumber;
    } catch (const FloatError&) {
        table.warning = kInvalidNumber;
    }
    return table;
}

} // namespace kestrane
