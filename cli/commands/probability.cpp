// probability: the bookmaker's margin and each outcome's probability with the
// margin taken out, as the Probability Calculator shows them.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/fields.h"
#include "cli/jsonout.h"
#include "cli/report.h"

#include "calculators/perccalc/probability_core.h"

#include <CLI/CLI.hpp>

namespace kestrane::cli {
namespace {

// Fields in window order: the outcome count, then the odds.
constexpr std::size_t kFirstOdds = 1;

Outcome Calculate(const Fields& fields, char separator)
{
    return ProbabilityOutcome({OutcomeCount(fields[0]), FieldTexts<4>(fields, kFirstOdds)}, separator);
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const Outcome outcome = Calculate(fields, separator);
    ShowOutcome(outcome, kProbabilityFields, OutcomeCount(fields[0]), report);
}

void JsonLine(const Fields& fields, char separator, std::string& line)
{
    const Outcome outcome = Calculate(fields, separator);
    const std::optional<std::string> error =
        outcome.ending == Ending::Error ? std::optional(outcome.error) : std::nullopt;
    JsonObject(line)
        .Texts("warnings", WarningTexts(outcome))
        .Numbers("emptied", EmptiedNumbers(outcome, std::span(kProbabilityFields).subspan(kProbabilityOdds, 4)))
        .Writes("writes", outcome.writes)
        .OptionalText("error", error)
        .End();
}

void Declare(CLI::App& sub, const Command& self, std::vector<Fields>& runs)
{
    Fields& fields = DeclareOneRun(sub, self, runs, kFirstOdds, "ODDS",
                                   "the prices of outcomes 1 to 4 in any notation; left out: empty", false);
    DeclareOutcomes(sub, fields[0]);
}

} // namespace

const Command& ProbabilityCommand()
{
    static const Command command{
        "probability",
        "Probability Calculator: the bookmaker's margin and each outcome's probability",
        {"3", "", "", "", ""},
        Declare,
        Plain,
        JsonLine,
    };
    return command;
}

} // namespace kestrane::cli
