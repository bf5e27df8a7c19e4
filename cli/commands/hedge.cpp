// hedge: the bet the other way that locks in the same net whatever happens,
// for an open back bet (hedged by a lay) or an open lay (hedged by a back).

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/cents.h"
#include "odds/exchange/hedge.h"
#include "odds/exchange/price.h"
#include "odds/inputerror.h"

namespace kestrane::cli {
namespace {

using exchange::HedgeOutcome;
using exchange::Side;
using exchange::Venue;

// Fields: the side of the open bet, its stake, its odds, the current odds,
// the commission in per cent, where the bets are.
enum Field { kSide, kStake, kOdds, kCurrent, kCommission, kWhere };

Side OpenSide(const std::string& text)
{
    if (text == "back")
        return Side::kBack;
    if (text == "lay")
        return Side::kLay;
    throw InputException("the open bet " + Quoted(text) + " is not back or lay");
}

Venue Where(const std::string& text)
{
    if (text == "bookmaker")
        return Venue::kBookmaker;
    if (text == "exchange")
        return Venue::kExchange;
    throw InputException("where the bets are, " + Quoted(text) + ", is not bookmaker or exchange");
}

// The engine's own input, each field read exactly in field order: the side
// and the venue as their enums, the stake in whole cents, the odds as exact
// prices, the commission in hundredths of a per cent.
//   {"back", "10", "3.0", "2.5", "0", "bookmaker"} -> {kBack, 1000, 3, 2.5, 0, kBookmaker}
exchange::HedgeInput Bind(const Fields& fields, char separator)
{
    exchange::HedgeInput bet;
    bet.open = OpenSide(fields[kSide]);
    bet.stake = ValueOrThrow(ReadAmount(fields[kStake], "the open stake", separator));
    bet.odds = ValueOrThrow(exchange::ReadExchangePrice(fields[kOdds], "the open odds", separator));
    bet.current = ValueOrThrow(exchange::ReadExchangePrice(fields[kCurrent], "the current odds", separator));
    bet.commission = ValueOrThrow(ReadCommission(fields[kCommission], separator));
    bet.venue = Where(fields[kWhere]);
    return bet;
}

HedgeOutcome Calculate(const exchange::HedgeInput& bet)
{
    return ValueOrThrow(exchange::Hedge(bet));
}

void Plain(const exchange::HedgeInput& input, char separator, Report& report)
{
    const HedgeOutcome hedge = Calculate(input);
    const bool hedged_by_lay = input.open == Side::kBack;
    report.Line(std::string(hedged_by_lay ? "Lay" : "Back") + " Stake = " + CentsText(hedge.stake, separator));
    report.Line("Liability = " + CentsText(hedge.liability, separator));
    report.Line("Profit if it Wins = " + CentsText(hedge.if_wins, separator));
    report.Line("Profit if it Loses = " + CentsText(hedge.if_loses, separator));
}

void Result(const exchange::HedgeInput& input, char separator, ResultWriter& out)
{
    const HedgeOutcome hedge = Calculate(input);
    out.Text("stake", CentsText(hedge.stake, separator))
        .Text("liability", CentsText(hedge.liability, separator))
        .Text("if_wins", CentsText(hedge.if_wins, separator))
        .Text("if_loses", CentsText(hedge.if_loses, separator))
        .OptionalText("error", std::nullopt);
}

// STAKE ODDS CURRENT, then --open, --commission and --both-on-exchange.
Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "BET",
        .help = "the open bet's stake in whole cents and its odds, then the current odds, in any notation",
        .first = kStake,
        .most = 3,
        .options =
            {
                {.flag = "--open",
                 .field = kSide,
                 .help = "the open bet: a back (hedged by a lay) or a lay (hedged by a back)",
                 .show_default = true,
                 .choices = {"back", "lay"}},
                {.flag = "--commission",
                 .field = kCommission,
                 .help = "the exchange's commission, in per cent",
                 .show_default = true},
                {.flag = "--both-on-exchange",
                 .field = kWhere,
                 .help = "both bets on the exchange: commission on the market's net winnings, "
                         "not on the lay's winnings alone",
                 .set_text = "exchange"},
            },
    };
}

void Values(const exchange::HedgeInput& input, char, ResultWriter& out)
{
    const HedgeOutcome hedge = Calculate(input);
    out.Value("stake", CentsValue(hedge.stake))
        .Value("liability", CentsValue(hedge.liability))
        .Value("if_wins", CentsValue(hedge.if_wins))
        .Value("if_loses", CentsValue(hedge.if_loses));
}

} // namespace

const Command& HedgeCommand()
{
    static const Command command{
        "hedge",
        "Hedge: the best cent to lay (or back) at the current odds so that an open bet nets the same either way",
        {"back", "", "", "", "0", "bookmaker"},
        PlainArguments(),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        {{"open", "stake", "odds", "current", "commission", "where"},
         {CsvOne("stake"), CsvOne("liability"), CsvOne("if_wins"), CsvOne("if_loses"), CsvOne("error")}},
        Bound<Bind, Values, ResultWriter>,
        {{}, {CsvOne("stake"), CsvOne("liability"), CsvOne("if_wins"), CsvOne("if_loses")}},
    };
    return command;
}

} // namespace kestrane::cli
