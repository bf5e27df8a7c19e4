// kelly: the Kelly stake of a single bet for the bettor's own chance of
// winning, scaled for fractional Kelly.

#include "cli/commands/commands.h"
#include "cli/exacttext.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/fperror.h"
#include "odds/kelly.h"

namespace kestrane::cli {
namespace {

// Fields: the chance of winning in per cent, the bankroll, the scale, the price.
enum Field { kProbability, kBankroll, kFraction, kOdds };

KellyStake Calculate(const Fields& fields, char separator)
{
    const double percent = ReadPercent(fields[kProbability], "the probability", separator);
    const double bankroll = ReadBankroll(fields[kBankroll], "the bankroll", separator);
    const double scale = ReadScale(fields[kFraction], "the fraction", separator);
    const double odds = ReadPrice(fields[kOdds], "the price", separator);
    try {
        return Kelly(percent, odds, scale, bankroll);
    } catch (const FloatError& e) {
        throw LineError(std::string("the stake is beyond range: ") + e.what());
    }
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const KellyStake kelly = Calculate(fields, separator);
    report.Line("Fraction of Bankroll (%) = " + MoneyText(ToDouble(Mul(kelly.fraction, 100)), separator));
    report.Line("Stake = " + MoneyText(kelly.stake, separator));
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    const KellyStake kelly = Calculate(fields, separator);
    out.Number("fraction", ExactText(kelly.fraction))
        .Text("stake", MoneyText(kelly.stake, separator))
        .OptionalText("error", std::nullopt);
}

Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "ODDS",
        .help = "the price in any notation",
        .first = kOdds,
        .all_required = true,
        .options =
            {
                {.flag = "--probability",
                 .field = kProbability,
                 .help = "your own chance of winning, in per cent",
                 .required = true},
                {.flag = "--bankroll", .field = kBankroll, .help = "the bankroll, in whole cents", .required = true},
                {.flag = "--fraction",
                 .field = kFraction,
                 .help = "the part of full Kelly to stake (0.5 for half Kelly)",
                 .show_default = true},
            },
    };
}

// The values: the fraction of the bankroll, and the stake in whole cents as shown.
void Values(const Fields& fields, char separator, ResultWriter& out)
{
    const KellyStake kelly = Calculate(fields, separator);
    out.Value("fraction", kelly.fraction).Value("stake", ShownNumber(MoneyText(kelly.stake, '.'), '.'));
}

} // namespace

const Command& KellyCommand()
{
    static const Command command{
        "kelly", "Kelly stake: the part of a bankroll to stake on one bet at your own chance of winning",
        {"", "", "1", ""},
        PlainArguments(), Plain, Result,
        {{"probability", "bankroll", "fraction", "odds"}, {CsvOne("fraction"), CsvOne("stake"), CsvOne("error")}},
        Values, {{}, {CsvOne("fraction"), CsvOne("stake")}},
    };
    return command;
}

} // namespace kestrane::cli
