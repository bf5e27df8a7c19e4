// kelly: the Kelly stake of a single bet for the bettor's own chance of
// winning, scaled for fractional Kelly.

#include "cli/bound.h"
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

// The figures read in field order: the chance in per cent, the bankroll,
// the scale, the EU odds.
//   {"55", "100", "0.5", "2"} -> {55, 100, 0.5, 2}   {"x", ...} -> an Input error naming the probability
struct KellyInput {
    double percent = 0;
    double bankroll = 0;
    double scale = 1;
    double odds = 0;
};

KellyInput Bind(const Fields& fields, char separator)
{
    KellyInput input;
    input.percent = ValueOrThrow(ReadPercent(fields[kProbability], "the probability", separator));
    input.bankroll = ValueOrThrow(ReadBankroll(fields[kBankroll], "the bankroll", separator));
    input.scale = ValueOrThrow(ReadScale(fields[kFraction], "the fraction", separator));
    input.odds = ValueOrThrow(ReadPrice(fields[kOdds], "the price", separator));
    return input;
}

KellyStake Calculate(const KellyInput& input)
{
    Result<KellyStake> kelly = Kelly(input.percent, input.odds, input.scale, input.bankroll);
    if (!kelly)
        throw InputException("the stake is beyond range: " + std::move(kelly).error().message);
    return *kelly;
}

void Plain(const KellyInput& input, char separator, Report& report)
{
    const KellyStake kelly = Calculate(input);
    report.Line("Fraction of Bankroll (%) = " + MoneyText(ToDouble(Mul(kelly.fraction, 100)), separator));
    report.Line("Stake = " + MoneyText(kelly.stake, separator));
}

void Result(const KellyInput& input, char separator, ResultWriter& out)
{
    const KellyStake kelly = Calculate(input);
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
void Values(const KellyInput& input, char, ResultWriter& out)
{
    const KellyStake kelly = Calculate(input);
    out.Value("fraction", kelly.fraction).Value("stake", ShownNumber(MoneyText(kelly.stake, '.'), '.'));
}

} // namespace

const Command& KellyCommand()
{
    static const Command command{
        "kelly", "Kelly stake: the part of a bankroll to stake on one bet at your own chance of winning",
        {"", "", "1", ""},
        PlainArguments(), Bound<Bind, Plain, Report>, Bound<Bind, Result, ResultWriter>,
        {{"probability", "bankroll", "fraction", "odds"}, {CsvOne("fraction"), CsvOne("stake"), CsvOne("error")}},
        Bound<Bind, Values, ResultWriter>, {{}, {CsvOne("fraction"), CsvOne("stake")}},
    };
    return command;
}

} // namespace kestrane::cli
