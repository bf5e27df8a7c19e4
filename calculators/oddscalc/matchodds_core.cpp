/*
 * Turns six count texts into a table of price texts. CalcOdds parses every text before calling the
 * engine, so one bad count leaves all cells empty. FillTable then copies the figures market by
 * market and stops at the first one not worked out; cells already filled stay beside the warning.
 */
#include "calculators/oddscalc/matchodds_core.h"

#include "engine/matchodds.h"
#include "odds/numtext.h"
#include "odds/parse.h"

#include <cstdint>
#include <optional>

namespace kestrane {
namespace {

constexpr const char* kInvalidNumber = "Invalid number";

// These values index the first dimension of OddsTable::cells, so their order must match the row
// order documented there.
enum Row { kEU, kUK, kUS, kProbability };

// Every figure the engine worked out becomes its cell; a stop leaves the
// cells after it empty. False when it stopped.
bool FillTable(OddsTable& table, const engine::MatchOdds& odds, char separator)
{
    using engine::MatchOddsStep;
    for (std::size_t market = 0; market < engine::kMarkets; ++market) {
        const engine::MarketOdds& figures = odds.markets[market];
        // This one check covers both the EU and the UK cell. A market that stops at the US step
        // keeps those two and leaves its last two rows empty.
        if (!odds.Has(market, MatchOddsStep::EU))
            return false;
        table.cells[kEU][market] = GeneralText(figures.eu, separator);
        table.cells[kUK][market] = IntegerText(figures.uk.num) + " / " + IntegerText(figures.uk.den);
        if (!odds.Has(market, MatchOddsStep::US))
            return false;
        table.cells[kUS][market] = IntegerText(figures.us);
        if (!odds.Has(market, MatchOddsStep::Probability))
            return false;
        table.cells[kProbability][market] = IntegerText(figures.probability);
    }
    return true;
}

} // namespace

OddsTable CalcOdds(const std::array<std::string_view, 6>& counts, char separator)
{
    OddsTable table;
    engine::MatchOddsInput input;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Result<std::int32_t> count = ParseInteger(counts[i]);
        if (!count) {
            table.warning = kInvalidNumber;
            return table;
        }
        input.counts[i] = *count;
    }
    if (!FillTable(table, engine::MatchOddsOf(input), separator))
        table.warning = kInvalidNumber;
    return table;
}

} // namespace kestrane
