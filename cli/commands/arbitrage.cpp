// arbitrage: stakes on 2 to 4 outcomes that pay back the same, their total,
// the win pays and the sure profit, as the Arbitrage Calculator shows them.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/arbcalc/arbitrage_core.h"

namespace kestrane::cli {
namespace {

// Fields in window order: the outcome count, the multiplier, then the odds.
constexpr std::size_t kFirstOdds = 2;

// The outcome count as a number; the multiplier and the odds as typed, for
// the calculator reads them as the window's fields.
//   {"2", "100", "2.10", "2.10", "", ""} -> {2, "100", {"2.10", "2.10", "", ""}}
ArbitrageTexts Bind(const Fields& fields)
{
    return {ValueOrThrow(OutcomeCount(fields[0])), fields[1], FieldTexts<4>(fields, kFirstOdds)};
}

std::optional<std::string> ColourName(const std::optional<ColourWrite>& colour)
{
    if (!colour)
        return std::nullopt;
    return colour->colour == FieldColour::LightGreen ? "green" : "red";
}

void Plain(const ArbitrageTexts& input, char separator, Report& report)
{
    const Outcome outcome = ArbitrageOutcome(input, separator);
    ShowOutcome(outcome, kArbitrageFields, input.outcomes, report);
    if (const std::optional<std::string> colour = ColourName(outcome.colour))
        report.Line("Profit Colour = " + *colour);
}

void Result(const ArbitrageTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = ArbitrageOutcome(input, separator);
    out.Texts("warnings", WarningTexts(outcome))
        .Numbers("emptied", EmptiedNumbers(outcome, std::span(kArbitrageFields).subspan(kArbitrageOdds, 4)))
        .Writes("writes", outcome.writes)
        .OptionalText("colour", ColourName(outcome.colour));
}

CsvForm Sheet()
{
    CsvForm sheet{CsvNames({"outcomes", "multiplier"}, "odds", 4), CsvOddsRead(4)};
    sheet.members.push_back(CsvWrites("writes", {{"EditS1", "stake_1"},
                                                 {"EditS2", "stake_2"},
                                                 {"EditS3", "stake_3"},
                                                 {"EditS4", "stake_4"},
                                                 {"EditST", "total_wager"},
                                                 {"EditW1", "win_pay_1"},
                                                 {"EditW2", "win_pay_2"},
                                                 {"EditW3", "win_pay_3"},
                                                 {"EditW4", "win_pay_4"},
                                                 {"EditWT", "sure_profit"}}));
    sheet.members.push_back(CsvOne("colour"));
    return sheet;
}

Arguments PlainArguments()
{
    Arguments arguments = OutcomeOdds(kFirstOdds);
    arguments.options.push_back({
        .flag = "--multiplier",
        .field = 1,
        .help = "the multiplier M as typed into its spin edit (held to 1..99999)",
        .show_default = true,
    });
    return arguments;
}

// The values: the stakes, their total, the win pays and the profit, as the
// window shows them (null where it writes nothing).
void Values(const ArbitrageTexts& input, char separator, ResultWriter& out)
{
    const Outcome outcome = ArbitrageOutcome(input, separator);
    const int count = input.outcomes;
    out.Values("stakes", WrittenNumbers(outcome.writes, "EditS", count, separator))
        .Value("total_wager", WrittenNumber(outcome.writes, "EditST", separator))
        .Values("win_pays", WrittenNumbers(outcome.writes, "EditW", count, separator))
        .Value("profit", WrittenNumber(outcome.writes, "EditWT", separator))
        .Texts("warnings", WarningTexts(outcome));
}

CsvForm ValuesSheet()
{
    return {{},
            {CsvList("stakes", CsvNumbered("stake", 4)), CsvOne("total_wager"),
             CsvList("win_pays", CsvNumbered("win_pay", 4)), CsvOne("profit"),
             CsvList("warnings", CsvNumbered("warning", 4))}};
}

} // namespace

const Command& ArbitrageCommand()
{
    static const Command command{
        "arbitrage",
        "Arbitrage Calculator: stakes that pay back the same on every outcome, and the sure profit",
        {"3", "100", "", "", "", ""},
        PlainArguments(),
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
