// parlay: the win pay of one wager on up to fourteen legs, as the Parlay
// Calculator shows it.

#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/parlcalc/winpay_core.h"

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

Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "LEG",
        .help = "the prices of legs 1 to 14 in any notation; left out: empty",
        .first = kFirstLeg,
        .options = {{.flag = "--wager", .field = 0, .help = "the wager as typed into its field", .show_default = true}},
    };
}

Fields StartTexts()
{
    // Built from the wager's text rather than assigned to it: GCC 12 takes
    // that assignment, inlined here, for an overlapping copy (-Wrestrict).
    Fields fields{"0"};
    fields.resize(1 + kParlayLegs);
    return fields;
}

void Values(const Fields& fields, char separator, ResultWriter& out)
{
    const Outcome outcome = Calculate(fields, separator);
    out.Value("win_pay", ShownNumber(outcome.writes.back().text, separator)).Texts("warnings", WarningTexts(outcome));
}

} // namespace

const Command& ParlayCommand()
{
    static const Command command{
        "parlay", "Parlay Calculator: the win pay of one wager on up to fourteen legs",
        StartTexts(), PlainArguments(), Plain, Result, Sheet(),
        Values, {{}, {CsvOne("win_pay"), CsvList("warnings", CsvNumbered("warning", kParlayLegs))}}, true,
    };
    return command;
}

} // namespace kestrane::cli
