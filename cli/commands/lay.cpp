// lay: the lay stake on an exchange against a back bet at a bookmaker, with
// the exchange's commission, for a qualifying bet or a free bet.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/cents.h"
#include "odds/exchange/lay.h"
#include "odds/exchange/price.h"
#include "odds/inputerror.h"

namespace kestrane::cli {
namespace {

using exchange::BetKind;
using exchange::LayOutcome;

// Fields: the back stake, the back odds, the lay odds, the commission in per
// cent, the kind of back bet.
enum Field { kBackStake, kBackOdds, kLayOdds, kCommission, kKind };

BetKind Kind(const std::string& text)
{
    if (text == "qualifying")
        return BetKind::kQualifying;
    if (text == "snr")
        return BetKind::kFreeNotReturned;
    if (text == "sr")
        return BetKind::kFreeReturned;
    throw InputException("the kind " + Quoted(text) + " is not qualifying, snr or sr");
}

// The engine's own input, each field read exactly in field order: the stake in
// whole cents, the odds as exact prices, the commission in hundredths of a per
// cent, the kind as the enum.
//   {"10", "5.0", "5.5", "2", "snr"} -> {1000, 5, 5.5, 200, kFreeNotReturned}
exchange::LayInput Bind(const Fields& fields, char separator)
{
    exchange::LayInput bet;
    bet.back_stake = ValueOrThrow(ReadAmount(fields[kBackStake], "the back stake", separator));
    bet.back_odds = ValueOrThrow(exchange::ReadExchangePrice(fields[kBackOdds], "the back odds", separator));
    bet.lay_odds = ValueOrThrow(exchange::ReadExchangePrice(fields[kLayOdds], "the lay odds", separator));
    bet.commission = ValueOrThrow(ReadCommission(fields[kCommission], separator));
    bet.kind = Kind(fields[kKind]);
    return bet;
}

LayOutcome Calculate(const exchange::LayInput& bet)
{
    return ValueOrThrow(exchange::Lay(bet));
}

// Hundredths of a per cent as a per cent with two decimals.
std::optional<std::string> Kept(const LayOutcome& lay, char separator)
{
    return lay.kept ? std::optional<std::string>(CentsText(*lay.kept, separator)) : std::nullopt;
}

void Plain(const exchange::LayInput& input, char separator, Report& report)
{
    const LayOutcome lay = Calculate(input);
    report.Line("Lay Stake = " + CentsText(lay.lay_stake, separator));
    report.Line("Liability = " + CentsText(lay.liability, separator));
    report.Line("Profit if Back Wins = " + CentsText(lay.if_back_wins, separator));
    report.Line("Profit if Lay Wins = " + CentsText(lay.if_lay_wins, separator));
    if (const auto kept = Kept(lay, separator))
        report.Line("Free Bet Kept (%) = " + *kept);
}

void Result(const exchange::LayInput& input, char separator, ResultWriter& out)
{
    const LayOutcome lay = Calculate(input);
    out.Text("lay_stake", CentsText(lay.lay_stake, separator))
        .Text("liability", CentsText(lay.liability, separator))
        .Text("if_back_wins", CentsText(lay.if_back_wins, separator))
        .Text("if_lay_wins", CentsText(lay.if_lay_wins, separator))
        .OptionalText("kept", Kept(lay, separator))
        .OptionalText("error", std::nullopt);
}

// BACK_STAKE BACK_ODDS LAY_ODDS, then --commission and --kind.
Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "BET",
        .help = "the back stake in whole cents, the back odds in any notation, the lay odds",
        .first = kBackStake,
        .most = 3,
        .options =
            {
                {.flag = "--commission",
                 .field = kCommission,
                 .help = "the exchange's commission on the lay's winnings, in per cent",
                 .show_default = true},
                {.flag = "--kind",
                 .field = kKind,
                 .help = "the back bet: a qualifying bet, a free bet whose stake is not returned (snr) or is (sr)",
                 .show_default = true,
                 .choices = {"qualifying", "snr", "sr"}},
            },
    };
}

// The values; a free bet's share kept in per cent.
void Values(const exchange::LayInput& input, char, ResultWriter& out)
{
    const LayOutcome lay = Calculate(input);
    out.Value("lay_stake", CentsValue(lay.lay_stake))
        .Value("liability", CentsValue(lay.liability))
        .Value("if_back_wins", CentsValue(lay.if_back_wins))
        .Value("if_lay_wins", CentsValue(lay.if_lay_wins))
        .Value("kept", lay.kept ? std::optional<double>(CentsValue(*lay.kept)) : std::nullopt);
}

} // namespace

const Command& LayCommand()
{
    static const Command command{
        "lay",
        "Lay stake: the best cent to lay on an exchange against a back bet, with commission and free bets",
        {"", "", "", "0", "qualifying"},
        PlainArguments(),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        {{"back_stake", "back_odds", "lay_odds", "commission", "kind"},
         {CsvOne("lay_stake"), CsvOne("liability"), CsvOne("if_back_wins"), CsvOne("if_lay_wins"), CsvOne("kept"),
          CsvOne("error")}},
        Bound<Bind, Values, ResultWriter>,
        {{}, {CsvOne("lay_stake"), CsvOne("liability"), CsvOne("if_back_wins"), CsvOne("if_lay_wins"), CsvOne("kept")}},
    };
    return command;
}

} // namespace kestrane::cli
