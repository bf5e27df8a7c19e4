// entry: an odds field read as EU odds, as the Arbitrage, Probability and
// Parlay windows read theirs.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/exacttext.h"
#include "cli/result.h"
#include "cli/report.h"

#include "odds/entry.h"

#include <string>

namespace kestrane::cli {
namespace {

void Plain(const OddsText& input, char separator, Report& report)
{
    const OddsEntry entry = EditToDec(input.text, separator);
    report.Line("EU Odds = " + ExactText(entry.value));
    if (entry.warning)
        report.Message(*entry.warning);
}

void Result(const OddsText& input, char separator, ResultWriter& out)
{
    const OddsEntry entry = EditToDec(input.text, separator);
    out.Number("value", ExactText(entry.value)).OptionalText("warning", entry.warning);
}

void Values(const OddsText& input, char separator, ResultWriter& out)
{
    const OddsEntry entry = EditToDec(input.text, separator);
    out.Value("value", entry.value).OptionalText("warning", entry.warning);
}

} // namespace

const Command& EntryCommand()
{
    static const Command command{
        "entry", "Odds entry: an odds field read as EU odds, as the calculators read prices", {""},
        {.name = "TEXT", .help = "the text of an odds field: EU (1.45), UK (4/6) or US (+200, -150)"},
        Bound<BindOddsText, Plain, Report>, Bound<BindOddsText, Result, ResultWriter>,
        {{"odds"}, {CsvOne("value"), CsvOne("warning")}},
        Bound<BindOddsText, Values, ResultWriter>, {{}, {CsvOne("value"), CsvOne("warning")}}, true,
    };
    return command;
}

} // namespace kestrane::cli
