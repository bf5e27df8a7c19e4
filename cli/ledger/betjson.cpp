/*
 * Shows bets as a line of text for a person, and bets and scores as JSON for a program. The line
 * uses the caller's decimal separator, while the JSON money texts of a bet keep '.' whatever that
 * is. Stakes and returns are taken from the bet as they are, without settling it again; its
 * closing line value is worked out on the way.
 */
#include "cli/ledger/betjson.h"

#include "ledger/clv.h"
#include "odds/cents.h"
#include "odds/numtext.h"

namespace kestrane::cli {
namespace {

// A missing ratio becomes null, since 0 would read as a real value. Both branches are spelt as
// json because the conditional needs one common type.
nlohmann::json Optional(const std::optional<double>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

} // namespace

std::string BetLine(const ledger::Bet& bet, char separator)
{
    // A slip shows its bet type in the place where other bets name their side.
    std::string line = std::to_string(bet.id) + " | " + bet.placed + " | " + bet.bookmaker + " | " + bet.event
                       + " | " + bet.selection + " | " + (bet.side == ledger::Side::kSlip ? bet.bet_type : SideName(bet.side));
    // There is no space after the bar because each leg brings its own: " 2.37 won", then "; 1.50
    // lost".
    line += " |";
    for (std::size_t i = 0; i < bet.legs.size(); ++i)
        line += (i == 0 ? " " : "; ") + bet.legs[i].price + " " + bet.legs[i].result;
    line += " | stake " + CentsText(bet.total_stake_cents, separator) + " | returns "
            + CentsText(bet.returns_cents, separator);
    line += bet.settled ? " | profit " + CentsText(bet.ProfitCents(), separator) : std::string(" | open");
    return line;
}

nlohmann::json BetJson(const ledger::Bet& bet, MarginMethod method)
{
    nlohmann::json legs = nlohmann::json::array();
    for (const ledger::LedgerLeg& leg : bet.legs) {
        // A whole price drops its denominator: "3" over "1" gives "3", while "237" over "100"
        // gives "237/100".
        nlohmann::json member = {{"price", leg.price},
                                 {"exact", leg.price_den == "1" ? leg.price_num : leg.price_num + "/" + leg.price_den},
                                 {"result", leg.result}};
        // A leg without closing prices has neither member, so a reader of the JSON must test for
        // them.
        if (!leg.closing.empty()) {
            member["closing"] = leg.closing;
            member["outcome"] = leg.outcome;
        }
        legs.push_back(std::move(member));
    }
    const ledger::BetClv clv = ledger::ClosingLineValue(bet, method);
    // The library makes an object of these braces because each entry is a pair starting with a
    // string; one entry of another shape would turn the whole into an array.
    return {{"id", bet.id},
            {"date", bet.placed},
            {"bookmaker", bet.bookmaker},
            {"sport", bet.sport},
            {"event", bet.event},
            {"market", bet.market},
            {"selection", bet.selection},
            {"tags", bet.tags},
            {"note", bet.note},
            {"side", SideName(bet.side)},
            {"bet", bet.bet_type},
            {"unit_stake", CentsText(bet.stake_cents, '.')},
            {"terms", bet.terms},
            {"rounding", bet.rounding},
            {"commission", CentsText(bet.commission, '.')},
            {"legs", std::move(legs)},
            {"stake", CentsText(bet.total_stake_cents, '.')},
            {"returns", CentsText(bet.returns_cents, '.')},
            {"profit", CentsText(bet.ProfitCents(), '.')},
            {"settled", bet.settled},
            {"price", clv.price},
            {"clv_raw", Optional(clv.raw)},
            {"clv_fair", Optional(clv.fair)}};
}

// Run::Stats adds "method", "by", "groups" and "key" to this object by name, so a member with such
// a name here would be overwritten.
nlohmann::json ScoresJson(const ledger::Scores& s)
{
    return {{"bets", s.bets},
            {"settled", s.settled},
            {"open", s.open},
            {"stake", ledger::CentsDecimal(s.stake)},
            {"open_stake", ledger::CentsDecimal(s.open_stake)},
            {"returns", ledger::CentsDecimal(s.returns)},
            {"profit", ledger::CentsDecimal(s.profit)},
            {"roi", Optional(s.roi)},
            {"strike_rate", Optional(s.strike_rate)},
            {"average_price", Optional(s.average_price)},
            {"longest_losing_run", s.longest_losing_run},
            {"max_drawdown", ledger::CentsDecimal(s.max_drawdown)},
            {"with_clv_raw", s.with_clv_raw},
            {"with_clv_fair", s.with_clv_fair},
            {"clv_raw", Optional(s.clv_raw)},
            {"clv_raw_weighted", Optional(s.clv_raw_weighted)},
            {"clv_fair", Optional(s.clv_fair)},
            {"clv_fair_weighted", Optional(s.clv_fair_weighted)},
            {"expected_profit", s.expected_profit},
            {"judged_profit", ledger::CentsDecimal(s.judged_profit)}};
}

} // namespace kestrane::cli
