// probability: the bookmaker's margin and each outcome's probability with the
// margin taken out, as the Probability Calculator shows them.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/perccalc/probability_core.h"

namespace kestrane::cli {
namespace {

// Fields in window order: the outcome count, then the odds.
constexpr std::size_t kFirstOdds = 1;

// The outcome count as a number, the odds as typed.
//   {"2", "1.9", "1.9", "", ""} -> {2, {"1.9", "1.9", "", ""}}
ProbabilityTexts Bind(const Fields& fields)
{
    return {ValueOrThrow(OutcomeCount(fields[0])), FieldTexts<4>(fields, kFirstOdds)};
}

void Plain(const ProbabilityTexts& input, char separator, Report& report)
{
    const Outcome outcome = ProbabilityOutcome(input, separator);
    ShowOutcome(outcome, kProbabilityFields, input.outcomes, report);
}

void Result(const ProbabilityTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = ProbabilityOutcome(input, separator);
    const std::optional<std::string> error =
        outcome.ending == Ending::Error ? std::optional(outcome.error) : std::nullopt;
    out.Texts("warnings", WarningTexts(outcome))
        .Numbers("emptied", EmptiedNumbers(outcome, std::span(kProbabilityFields).subspan(kProbabilityOdds, 4)))
        .Writes("writes", outcome.writes)
        .OptionalText("error", error);
}

CsvForm Sheet()
{
    CsvForm sheet{CsvNames({"outcomes"}, "odds", 4), CsvOddsRead(4)};
    sheet.members.push_back(CsvWrites("writes", {{"EditMN", "margin"},
                                                 {"EditP1", "probability_1"},
                                                 {"EditP2", "probability_2"},
                                                 {"EditP3", "probability_3"},
                                                 {"EditP4", "probability_4"}}));
    // The error box's text shares the column of a row's error.
    sheet.members.push_back(CsvOne("error"));
    return sheet;
}

// The values: the margin and the probabilities in per cent, as the window shows them.
void Values(const ProbabilityTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = ProbabilityOutcome(input, separator);
    const std::optional<std::string> error =
        outcome.ending == Ending::Error ? std::optional(outcome.error) : std::nullopt;
    out.Value("margin", WrittenNumber(outcome.writes, "EditMN", separator))
        .Values("probabilities", WrittenNumbers(outcome.writes, "EditP", input.outcomes, separator))
        .Texts("warnings", WarningTexts(outcome))
        .OptionalText("error", error);
}

CsvForm ValuesSheet()
{
    return {{},
            {CsvOne("margin"), CsvList("probabilities", CsvNumbered("probability", 4)),
             CsvList("warnings", CsvNumbered("warning", 4)), CsvOne("error")}};
}

} // namespace

const Command& ProbabilityCommand()
{
    static const Command command{
        "probability",
        "Probability Calculator: the bookmaker's margin and each outcome's probability",
        {"3", "", "", "", ""},
        OutcomeOdds(kFirstOdds),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        Sheet(),
        Bound<Bind, Values, ResultWriter>,
        ValuesSheet(),
        true,
    };
    return command;
}

} // namespace kestrane::cli
