// parlay: the win pay of one wager on up to fourteen legs, as the Parlay
// Calculator shows it.

#include "cli/bound.h"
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

// The wager and the legs as typed, for the calculator reads them as the
// window's fields.
//   {"10", "2", "4/6", "", ...} -> {"10", {"2", "4/6", "", ...}}
ParlayTexts Bind(const Fields& fields)
{
    return {fields[0], FieldTexts<kParlayLegs>(fields, kFirstLeg)};
}

void Plain(const ParlayTexts& input, char separator, Report& report)
{
    // A parlay always ends with its win pay: no outcome count to name.
    ShowOutcome(WinPayOutcome(input, separator), kParlayFields, 0, report);
}

void Result(const ParlayTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = WinPayOutcome(input, separator);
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

void Values(const ParlayTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = WinPayOutcome(input, separator);
    out.Value("win_pay", ShownNumber(outcome.writes.back().text, separator)).Texts("warnings", WarningTexts(outcome));
}

} // namespace

const Command& ParlayCommand()
{
    static const Command command{
        "parlay", "Parlay Calculator: the win pay of one wager on up to fourteen legs",
        StartTexts(), PlainArguments(), Bound<Bind, Plain, Report>, Bound<Bind, Result, ResultWriter>, Sheet(),
        Bound<Bind, Values, ResultWriter>, {{}, {CsvOne("win_pay"), CsvList("warnings", CsvNumbered("warning", kParlayLegs))}}, true,
    };
    return command;
}

} // namespace kestrane::cli
