// kelly: the Kelly stake of a single bet for the bettor's own chance of
// winning, scaled for fractional Kelly.

#include "cli/commands/commands.h"
#include "cli/exacttext.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/pricefield.h"
#include "cli/report.h"

#include "odds/cents.h"
#include "odds/fperror.h"
#include "odds/kelly.h"
#include "odds/parse.h"

namespace kestrane::cli {
namespace {

// Fields: the chance of winning in per cent, the bankroll, the scale, the price.
enum Field { kProbability, kBankroll, kFraction, kOdds };

double Probability(const std::string& text, char separator)
{
    const auto percent = TryParseDecimal(text, separator);
    if (!percent || !(*percent >= 0 && *percent <= 100))
        throw LineError("the probability \"" + text + "\" is not a per cent from 0 to 100");
    return *percent;
}

double Scale(const std::string& text, char separator)
{
    const auto scale = TryParseDecimal(text, separator);
    if (!scale || !(*scale >= 0))
        throw LineError("the fraction \"" + text + "\" is not a number of 0 or more");
    return *scale;
}

double Bankroll(const std::string& text, char separator)
{
    const auto cents = ParseCents(text, separator);
    if (!cents)
        throw LineError("the bankroll \"" + text + "\" is not an amount in whole cents");
    return ToDouble(Div(static_cast<long double>(*cents), 100));
}

KellyStake Calculate(const Fields& fields, char separator)
{
    const double percent = Probability(fields[kProbability], separator);
    const double bankroll = Bankroll(fields[kBankroll], separator);
    const double scale = Scale(fields[kFraction], separator);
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

} // namespace

const Command& KellyCommand()
{
    static const Command command{
        "kelly", "Kelly stake: the part of a bankroll to stake on one bet at your own chance of winning",
        {"", "", "1", ""},
        PlainArguments(), Plain, Result,
        {{"probability", "bankroll", "fraction", "odds"}, {CsvOne("fraction"), CsvOne("stake"), CsvOne("error")}},
    };
    return command;
}

} // namespace kestrane::cli
