// entry: an odds field read as EU odds, as the Arbitrage, Probability and
// Parlay windows read theirs.

#include "cli/commands/commands.h"
#include "cli/exacttext.h"
#include "cli/result.h"
#include "cli/report.h"

#include "odds/entry.h"

#include <string>

namespace kestrane::cli {
namespace {

void Plain(const Fields& fields, char separator, Report& report)
{
    const OddsEntry entry = EditToDec(fields[0], separator);
    report.Line("EU Odds = " + ExactText(entry.value));
    if (entry.warning)
        report.Message(*entry.warning);
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    const OddsEntry entry = EditToDec(fields[0], separator);
    out.Number("value", ExactText(entry.value)).OptionalText("warning", entry.warning);
}

void Values(const Fields& fields, char separator, ResultWriter& out)
{
    const OddsEntry entry = EditToDec(fields[0], separator);
    out.Value("value", entry.value).OptionalText("warning", entry.warning);
}

} // namespace

const Command& EntryCommand()
{
    static const Command command{
        "entry", "Odds entry: an odds field read as EU odds, as the calculators read prices", {""},
        {.name = "TEXT", .help = "the text of an odds field: EU (1.45), UK (4/6) or US (+200, -150)"},
        Plain, Result,
        {{"odds"}, {CsvOne("value"), CsvOne("warning")}},
        Values, {{}, {CsvOne("value"), CsvOne("warning")}}, true,
    };
    return command;
}

} // namespace kestrane::cli
