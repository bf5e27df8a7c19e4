// entry: an odds field read as EU odds, as the Arbitrage, Probability and
// Parlay windows read theirs.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/result.h"
#include "cli/report.h"

#include "odds/entry.h"

#include <charconv>
#include <string>

namespace kestrane::cli {
namespace {

// The double with 17 significant digits, enough to tell any two doubles
// apart: 4/6 -> "1.6666666666666667", 1.45 -> "1.4499999999999999", 3 -> "3".
std::string ExactText(double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17).ptr;
    return std::string(digits, end);
}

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

void Declare(CLI::App& sub, const Command& self, std::vector<Fields>& runs)
{
    DeclareEachText(sub, self, runs, "the text of an odds field: EU (1.45), UK (4/6) or US (+200, -150)");
}

} // namespace

const Command& EntryCommand()
{
    static const Command command{
        "entry", "Odds entry: an odds field read as EU odds, as the calculators read prices", {""},
        Declare, Plain, Result,
        {{"odds"}, {CsvOne("value"), CsvOne("warning")}},
    };
    return command;
}

} // namespace kestrane::cli
