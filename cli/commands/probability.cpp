// probability: the bookmaker's margin and each outcome's probability with the
// margin taken out, as the Probability Calculator shows them.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/report.h"

#include "odds/fperror.h"
#include "calculators/perccalc/probability_core.h"

#include <CLI/CLI.hpp>

namespace kestrane::cli {
namespace {

// Fields in window order: the outcome count, then the odds.
constexpr std::size_t kFirstOdds = 1;

struct Probability {
    int outcomes = 3;
    OddsFieldsRead<4> read;
    std::vector<FieldWrite> writes;
    std::optional<std::string> error; // the application error box's text
};

Probability Calculate(const Fields& fields, char separator)
{
    Probability run;
    run.outcomes = OutcomeCount(fields[0]);
    run.read = ReadOddsFields<4>(&fields[kFirstOdds], separator);
    try {
        run.writes = CalcProbability(run.outcomes, run.read.values, separator);
    } catch (const FloatError& e) {
        // The window has no trap of its own: its top-level guard shows the error box.
        run.error = ErrorBoxText(e.what());
    }
    return run;
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const Probability run = Calculate(fields, separator);
    ShowWarnings(run.read.warnings, report);
    static const std::vector<FieldCaption> captions{
        {"EditMN", "Margin"},
        {"EditP1", "Probability 1 (%)"},
        {"EditP2", "Probability 2 (%)"},
        {"EditP3", "Probability 3 (%)"},
        {"EditP4", "Probability 4 (%)"},
    };
    ShowWrites(run.writes, captions, report);
    if (run.error)
        report.Message(*run.error);
    else if (run.writes.empty())
        report.Message(NoResultText(run.outcomes));
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    const Probability run = Calculate(fields, separator);
    out.Texts("warnings", run.read.warnings)
        .Numbers("emptied", run.read.emptied)
        .Writes("writes", run.writes)
        .OptionalText("error", run.error);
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
        Result,
        Sheet(),
    };
    return command;
}

} // namespace kestrane::cli
