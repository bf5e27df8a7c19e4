/*
 * Works out a bet's total stake, returns and settled flag from its legs. SettleBet sends a slip to
 * the settlement engine as texts, and settles a back or lay bet here in exact fractions. Both
 * paths write to the bet only after their last check, so a bet that fails keeps its earlier
 * figures. WithLegResult changes one result and runs the same settlement again.
 */
#include "ledger/settlebet.h"

#include "odds/cents.h"
#include "odds/inputerror.h"
#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace kestrane::ledger {
namespace {

// The range test must come first: get_si keeps only the low bits of a number too big for it.
Result<std::int64_t> Kept(const mpz_class& cents, std::string_view what)
{
    if (cents > kMostCents || cents < -kMostCents)
        return Fail(ErrorKind::Input, std::string(what) + " of " + cents.get_str() + " cents is more than the ledger keeps");
    return static_cast<std::int64_t>(cents.get_si());
}

Status SettleSlip(Bet& bet)
{
    const std::string stake = CentsText(bet.stake_cents, '.');
    std::vector<std::string> texts;
    texts.reserve(bet.legs.size());
    for (const LedgerLeg& leg : bet.legs)
        texts.push_back(leg.price + " " + leg.result);
    SlipTexts slip_texts;
    slip_texts.bet = bet.bet_type;
    slip_texts.unit_stake = stake;
    slip_texts.terms = bet.terms;
    slip_texts.rounding = bet.rounding;
    slip_texts.legs.assign(texts.begin(), texts.end());
    Result<Slip> slip = ReadSlip(slip_texts, '.');
    if (!slip.ok())
        return Fail(ErrorKind::Input, std::move(slip).error().message);
    Result<Settlement> settled = Settle(*slip);
    if (!settled.ok())
        return Fail(ErrorKind::Input, std::move(settled).error().message);
    const Settlement& settlement = *settled;
    Result<std::int64_t> total = Kept(settlement.stake_cents, "the total stake");
    // The limit is tested on the most the bet can return, so the returns so far need no test of
    // their own.
    Result<std::int64_t> returns = Kept(settlement.max_returns_cents, "the most the bet returns");
    if (!total.ok())
        return Fail(std::move(total).error());
    if (!returns.ok())
        return Fail(std::move(returns).error());
    bet.total_stake_cents = *total;
    bet.returns_cents = static_cast<std::int64_t>(settlement.returns_cents.get_si());
    // Legs may still be open here. A win double with one leg lost has returns and most returns
    // both 0, so it is settled whatever the other leg does.
    bet.settled = settlement.returns == settlement.max_returns;
    return Ok();
}

enum class Outcome { kWon, kLost, kVoid, kOpen };

// Matches the four words exactly. An empty result is refused, though WithLegResult turns one into
// "open" beforehand.
Result<Outcome> ExchangeOutcome(const LedgerLeg& leg)
{
    if (leg.result == "won")
        return Outcome::kWon;
    if (leg.result == "lost")
        return Outcome::kLost;
    if (leg.result == "void")
        return Outcome::kVoid;
    if (leg.result == "open")
        return Outcome::kOpen;
    return Fail(ErrorKind::Input, "result \"" + leg.result + "\" of an exchange bet is won, lost, void or open");
}

// Reads the first leg only, and relies on SettleBet having refused a bet without legs.
Status SettleExchange(Bet& bet)
{
    Result<Outcome> outcome = ExchangeOutcome(bet.legs.front());
    if (!outcome.ok())
        return Fail(std::move(outcome).error());
    const LedgerLeg& leg = bet.legs.front();
    const mpq_class odds(mpz_class(leg.price_num), mpz_class(leg.price_den));
    // GMP arithmetic expects fractions in lowest terms, so 1000/100 is reduced to 10/1 before use.
    mpq_class stake(static_cast<long>(bet.stake_cents), 100);
    stake.canonicalize();
    // Commission counts ten-thousandths: 500 becomes 1/20, and the part kept 19/20.
    mpq_class commission(bet.commission, 10000);
    commission.canonicalize();
    const mpq_class kept_part = 1 - commission;
    const Rounding rounding = bet.rounding == "nearest" ? Rounding::kNearest : Rounding::kDown;
    mpz_class at_risk(static_cast<long>(bet.stake_cents));
    mpz_class winnings;
    if (bet.side == Side::kBack) {
        // Commission comes off before the one rounding. A back of 5 at 2.37 with 5 % wins 6.5075,
        // kept as 6.50 rounding down or 6.51 to the nearest cent.
        winnings = ToCents(stake * (odds - 1) * kept_part, rounding);
    } else {
        // The liability ignores the bet's own rounding. A lay of 0.10 at 1.04 risks 0.4 cents,
        // which rounds to 0 and is refused; at 1.06 it risks 0.6 cents, which becomes 0.01.
        at_risk = ToCents(stake * (odds - 1), Rounding::kNearest);
        // Odds a hair above 1 make a lay that risks nothing: no such bet is
        // struck, and a stake of 0 would have no return on it to score.
        if (at_risk == 0)
            return Fail(ErrorKind::Input, "odds " + Quoted(leg.price) + " give a lay of " + CentsText(bet.stake_cents, '.')
                                              + " a liability of 0.00: a lay must risk at least 0.01");
        winnings = ToCents(stake * kept_part, rounding);
    }
    // For a lay this is also true when the result is void or open, so the code below must rule
    // those out before it relies on it.
    const bool wins = (*outcome == Outcome::kWon) == (bet.side == Side::kBack);
    Result<std::int64_t> total = Kept(at_risk, "the stake at risk");
    // Checked whatever the result, so a bet accepted while open cannot turn out too large once it
    // wins.
    Result<std::int64_t> most = Kept(at_risk + winnings, "the most the bet returns");
    if (!total.ok())
        return Fail(std::move(total).error());
    if (!most.ok())
        return Fail(std::move(most).error());
    bet.total_stake_cents = *total;
    bet.settled = *outcome != Outcome::kOpen;
    if (*outcome == Outcome::kVoid)
        bet.returns_cents = *total;
    else if (bet.settled && wins)
        bet.returns_cents = *most;
    else
        bet.returns_cents = 0;
    return Ok();
}

} // namespace

Status SettleBet(Bet& bet)
{
    if (bet.legs.empty())
        return Fail(ErrorKind::Input, "the bet has no legs");
    return bet.side == Side::kSlip ? SettleSlip(bet) : SettleExchange(bet);
}

// Works on its own copy, so a failure leaves the caller's bet as it was. All legs are settled
// afresh, so a result can also be set back to open.
Result<Bet> WithLegResult(Bet bet, int leg, std::string result)
{
    if (leg < 1 || static_cast<std::size_t>(leg) > bet.legs.size())
        return Fail(ErrorKind::Input, "the bet has no leg " + std::to_string(leg));
    bet.legs[static_cast<std::size_t>(leg - 1)].result = result.empty() ? "open" : std::move(result);
    if (Status settled = SettleBet(bet); !settled.ok())
        return Fail(std::move(settled).error());
    return bet;
}

} // namespace kestrane::ledger
