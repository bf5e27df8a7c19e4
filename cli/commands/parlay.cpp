// parlay: the win pay of one wager on up to fourteen legs, as the Parlay
// Calculator shows it.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/report.h"

#include "calculators/parlcalc/winpay_core.h"

#include <CLI/CLI.hpp>

namespace kestrane::cli {
namespace {

// Fields in window order: the wager, then legs 1 to 14.
constexpr std::size_t kFirstLeg = 1;

Outcome Calculate(const Fields& fields, char separator)
{
    return WinPayOutcome({fields[0], FieldTexts<kParlayLegs>(fields, kFirstLeg)}, separator);
}

void Plain(const Fields& fields, char separator, Report& report)
{
    // A parlay always ends with its win pay: no outcome count to name.
    ShowOutcome(Calculate(fields, separator), kParlayFields, 0, report);
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    const Outcome outcome = Calculate(fields, separator);
    out.Texts("warnings", WarningTexts(outcome))
        .Numbers("emptied", EmptiedNumbers(outcome, std::span(kParlayFields).subspan(kParlayLeg, kParlayLegs)))
        .Text("winpay", outcome.writes.back().text);
}

CsvForm Sheet()
{
    CsvForm sheet{CsvNames({"wager"}, "leg", kParlayLegs), CsvOddsRead(kParlayLegs)};
    sheet.members.push_back(CsvOne("winpay"));
    return sheet;
}

void Declare(CLI::App& sub, const Command& self, std::vector<Fields>& runs)
{
    Fields& fields = DeclareOneRun(sub, self, runs, kFirstLeg, "LEG",
                                   "the prices of legs 1 to 14 in any notation; left out: empty", false);
    sub.add_option("--wager", fields[0], "the wager as typed into its field")->capture_default_str();
}

Fields StartTexts()
{
    Fields fields(1 + kParlayLegs);
    fields[0] = "0";
    return fields;
}

} // namespace

const Command& ParlayCommand()
{
    static const Command command{
        "parlay", "Parlay Calculator: the win pay of one wager on up to fourteen legs",
        StartTexts(), Declare, Plain, Result, Sheet(),
    };
    return command;
}

} // namespace kestrane::cli
