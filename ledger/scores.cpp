/*
 * Turns a list of bets into totals, ratios, chart points and groups. Score walks the list once,
 * adding whole cents and counts as it goes, and divides only at the end, so a ratio with nothing
 * beneath it stays empty. ScoreGroups deals the bets out by the keys of GroupKeys and hands each
 * pile to Score. Runs, drawdown and the points of Bankroll depend on the order of the list, so
 * callers must pass the bets in the order placed.
 */
#include "ledger/scores.h"

#include "ledger/clv.h"

#include <algorithm>
#include <map>

namespace kestrane::ledger {
namespace {

// Shared by GroupKeys and Matches, so a key from grouping by bet also works as a filter text. For
// a slip the view points into the bet and must not outlive it.
std::string_view BetKindName(const Bet& bet)
{
    return bet.side == Side::kSlip ? std::string_view(bet.bet_type) : std::string_view(SideName(bet.side));
}

} // namespace

Scores Score(std::span<const Bet* const> bets, MarginMethod method)
{
    Scores s;
    std::int64_t winners = 0;
    std::int64_t run = 0;
    Cents peak = 0;
    double price_sum = 0;
    double raw_sum = 0;
    double raw_weighted = 0;
    Cents raw_stake = 0;
    double fair_sum = 0;
    double fair_weighted = 0;
    Cents fair_stake = 0;
    // The loop pairs values[i] with bets[i], so this list must keep one entry per bet in the same
    // order.
    const std::vector<BetClv> values = ClosingLineValues(bets, method);
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const Bet* const bet = bets[i];
        const BetClv& clv = values[i];
        ++s.bets;
        const double stake = static_cast<double>(bet->total_stake_cents);
        price_sum += clv.price;
        if (clv.raw) {
            ++s.with_clv_raw;
            raw_sum += *clv.raw;
            raw_weighted += *clv.raw * stake;
            raw_stake += bet->total_stake_cents;
        }
        if (clv.fair) {
            ++s.with_clv_fair;
            fair_sum += *clv.fair;
            fair_weighted += *clv.fair * stake;
            fair_stake += bet->total_stake_cents;
        }
        // An open bet has already added to the count, price and CLV sums above. It leaves here so
        // that returns, profit, runs and drawdown see settled bets only.
        if (!bet->settled) {
            ++s.open;
            s.open_stake += bet->total_stake_cents;
            continue;
        }
        ++s.settled;
        s.stake += bet->total_stake_cents;
        s.returns += bet->returns_cents;
        const std::int64_t profit = bet->ProfitCents();
        s.profit += profit;
        if (profit > 0) {
            ++winners;
            run = 0;
        } else if (profit < 0) {
            s.longest_losing_run = std::max(s.longest_losing_run, ++run);
        }
        // The peak rises before the fall is measured, so a new high gives a fall of 0. Profits of
        // 500, -300 and -400 run 500, 200, -200 and give a drawdown of 700.
        peak = std::max(peak, s.profit);
        s.max_drawdown = std::max(s.max_drawdown, peak - s.profit);
        // Expected profit is in money and judged profit in cents: a stake of 2000 cents at a fair
        // CLV of 0.05 adds 1.00 to the first.
        if (clv.fair) {
            s.expected_profit += *clv.fair * stake / 100;
            s.judged_profit += profit;
        }
    }
    if (s.stake != 0)
        s.roi = static_cast<double>(s.profit) / static_cast<double>(s.stake);
    if (s.settled != 0)
        s.strike_rate = static_cast<double>(winners) / static_cast<double>(s.settled);
    if (s.bets != 0)
        s.average_price = price_sum / static_cast<double>(s.bets);
    if (s.with_clv_raw != 0) {
        s.clv_raw = raw_sum / static_cast<double>(s.with_clv_raw);
        // A second guard, because bets can have a CLV while their stakes sum to 0. With stakes of
        // 1000 and 3000 and CLVs of 0.10 and 0.02, the plain mean is 0.06 and the weighted one 160
        // / 4000 = 0.04.
        if (raw_stake != 0)
            s.clv_raw_weighted = raw_weighted / static_cast<double>(raw_stake);
    }
    if (s.with_clv_fair != 0) {
        s.clv_fair = fair_sum / static_cast<double>(s.with_clv_fair);
        if (fair_stake != 0)
            s.clv_fair_weighted = fair_weighted / static_cast<double>(fair_stake);
    }
    return s;
}

std::vector<BankrollPoint> Bankroll(std::span<const Bet* const> bets, MarginMethod method)
{
    std::vector<BankrollPoint> points;
    Cents profit = 0;
    double expected = 0;
    for (const Bet* bet : bets) {
        if (!bet->settled)
            continue;
        profit += bet->ProfitCents();
        const BetClv clv = ClosingLineValue(*bet, method);
        // Where there is no fair CLV both running figures move by the same amount, so the gap
        // between them changes only on bets that have one.
        expected += clv.fair ? *clv.fair * static_cast<double>(bet->total_stake_cents) / 100
                             : static_cast<double>(bet->ProfitCents()) / 100;
        points.push_back(BankrollPoint{bet->id, bet->placed, profit, expected});
    }
    return points;
}

std::optional<GroupBy> GroupByNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, GroupBy> kNames[] = {
        {"bookmaker", GroupBy::kBookmaker}, {"sport", GroupBy::kSport}, {"market", GroupBy::kMarket},
        {"tag", GroupBy::kTag},             {"bet", GroupBy::kBetType}, {"status", GroupBy::kStatus},
        {"month", GroupBy::kMonth}};
    for (const auto& [text, by] : kNames)
        if (text == name)
            return by;
    return std::nullopt;
}

std::vector<std::string> GroupKeys(const Bet& bet, GroupBy by)
{
    switch (by) {
    case GroupBy::kBookmaker:
        return {bet.bookmaker};
    case GroupBy::kSport:
        return {bet.sport};
    case GroupBy::kMarket:
        return {bet.market};
    case GroupBy::kTag:
        return bet.tags.empty() ? std::vector<std::string>{""} : bet.tags;
    case GroupBy::kBetType:
        return {std::string(BetKindName(bet))};
    case GroupBy::kStatus:
        return {bet.settled ? "settled" : "open"};
    case GroupBy::kMonth:
        // Month leaves the switch for the return below, which takes the year and month from the
        // front of the placed text.
        break;
    }
    return {bet.placed.substr(0, 7)};
}

std::vector<Group> ScoreGroups(std::span<const Bet* const> bets, GroupBy by, MarginMethod method)
{
    // The map sorts the keys, and appending in list order keeps each group in the order placed, as
    // Score needs. A bet with two tags is scored in both groups, so the groups can sum to more
    // than the whole.
    std::map<std::string, std::vector<const Bet*>> members;
    for (const Bet* bet : bets)
        for (std::string& key : GroupKeys(*bet, by))
            members[std::move(key)].push_back(bet);
    std::vector<Group> groups;
    groups.reserve(members.size());
    for (const auto& [key, group] : members)
        groups.push_back(Group{key, Score(group, method)});
    return groups;
}

bool Matches(const Filter& filter, const Bet& bet)
{
    // Dates written year first compare correctly as text. Without the cut to ten characters,
    // "2021-01-02 15:00" would sort after a `to` of "2021-01-02" and miss its own last day.
    const std::string_view day = std::string_view(bet.placed).substr(0, 10);
    if (!filter.from.empty() && day < filter.from)
        return false;
    if (!filter.to.empty() && day > filter.to)
        return false;
    if (!filter.bookmaker.empty() && bet.bookmaker != filter.bookmaker)
        return false;
    if (!filter.sport.empty() && bet.sport != filter.sport)
        return false;
    if (!filter.market.empty() && bet.market != filter.market)
        return false;
    if (!filter.tag.empty() && std::find(bet.tags.begin(), bet.tags.end(), filter.tag) == bet.tags.end())
        return false;
    if (!filter.bet_type.empty() && BetKindName(bet) != filter.bet_type)
        return false;
    if (!filter.status.empty() && (filter.status == "settled") != bet.settled)
        return false;
    return true;
}

std::string CentsDecimal(Cents cents)
{
    const bool negative = cents < 0;
    unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-cents) : static_cast<unsigned __int128>(cents);
    std::string digits;
    // Digits are peeled off from the right. The loop runs at least once, so 0 still yields a
    // digit.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Three digits leave one before the point: 5 becomes "005", then "0.05".
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - 2, '.');
    return negative ? "-" + digits : digits;
}

} // namespace kestrane::ledger
