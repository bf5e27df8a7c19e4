#pragma once
// How a set of bets has done, scored the way a bettor scores a record.
//
// Money is exact: sums of whole cents. Ratios and closing line value are doubles.
//   stake, returns, profit: of the settled bets (total stake, rounded returns, their difference)
//   roi:          profit / stake
//   strike_rate:  the settled bets with a profit above 0, over the settled bets
//   average_price: the mean price taken, over every bet (ClosingLineValue's price)
//   longest_losing_run: the most settled bets in a row, in the order placed, with a
//                 loss (a bet that breaks even neither ends nor lengthens a run)
//   max_drawdown: the largest fall of the running profit of the settled bets, in the order
//                 placed, below its highest point so far (which starts at 0)
//   clv_raw, clv_fair: the mean over the bets that have one (open bets too: a price
//                 closes before its result is known); *_weighted: weighted by total stake
//   expected_profit: the sum over the settled bets with a fair CLV of total stake x fair CLV,
//                 what the prices taken were worth against the fair closing prices;
//                 judged_profit is the actual profit of those same bets, so the two
//                 compare like for like: the difference is luck

#include "ledger/bet.h"
#include "odds/margin/method.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrane::ledger {

// Sums of many bets' cents need more than 64 bits.
using Cents = __int128;

struct Scores {
    std::int64_t bets = 0;
    std::int64_t settled = 0;
    std::int64_t open = 0;
    Cents stake = 0;
    Cents open_stake = 0;
    Cents returns = 0;
    Cents profit = 0;
    std::optional<double> roi;
    std::optional<double> strike_rate;
    std::optional<double> average_price;
    std::int64_t longest_losing_run = 0;
    Cents max_drawdown = 0;
    std::int64_t with_clv_raw = 0;
    std::int64_t with_clv_fair = 0;
    std::optional<double> clv_raw;
    std::optional<double> clv_raw_weighted;
    std::optional<double> clv_fair;
    std::optional<double> clv_fair_weighted;
    double expected_profit = 0; // money, not rounded
    Cents judged_profit = 0;
};

// The scores of `bets`, which must be in the order placed (as Ledger::Bets gives them).
//   one single of 10 at 2.37 won, closing 2.25 3.40 3.32, basic -> bets 1, stake 1000, returns 2370,
//       profit 1370, roi 1.37, strike rate 1, clv raw 0.0533, fair 0.0130, expected profit 0.130
//   nothing -> bets 0, every ratio empty
Scores Score(std::span<const Bet* const> bets, MarginMethod method);

// One point of the bankroll chart: after a settled bet, in the order placed.
struct BankrollPoint {
    std::int64_t bet_id = 0;
    std::string placed;
    Cents profit = 0;            // the running profit
    double expected_profit = 0;  // the running expected profit (its bets without a fair CLV add their profit)
};

// The running profit and expected profit over the settled bets of `bets` (in the order placed).
//   won 10 at 2.0 (fair CLV 0.1), lost 10 at 2.0 (no book) -> {1000, 1.0}, {0, -9.0}
std::vector<BankrollPoint> Bankroll(std::span<const Bet* const> bets, MarginMethod method);

// What --by groups bets by.
enum class GroupBy { kBookmaker, kSport, kMarket, kTag, kBetType, kStatus, kMonth };

// The group field of that name: bookmaker, sport, market, tag, bet, status, month.
//   GroupByNamed("month") -> kMonth   GroupByNamed("day") -> nothing
std::optional<GroupBy> GroupByNamed(std::string_view name);

// The group keys of a bet: one, but one per tag for kTag (none for a bet without tags: "").
//   {placed "2021-01-02 15:00", bet trixie} by kMonth -> {"2021-01"}, by kBetType -> {"trixie"}
//   an exchange lay by kBetType -> {"lay"}; {tags a, b} by kTag -> {"a", "b"}
std::vector<std::string> GroupKeys(const Bet& bet, GroupBy by);

struct Group {
    std::string key;
    Scores scores;
};

// The scores of each group, keys in order.
std::vector<Group> ScoreGroups(std::span<const Bet* const> bets, GroupBy by, MarginMethod method);

// Which bets to score: empty texts take every bet.
// Every member has {} so that a designated initializer may name only some.
struct Filter {
    std::string from{};      // placed on or after this date ("2021-01-01")
    std::string to{};        // placed on or before this date (the whole day)
    std::string bookmaker{}; // exactly, as the other texts
    std::string sport{};
    std::string market{};
    std::string tag{};
    std::string bet_type{};  // a slip's bet type, or back or lay
    std::string status{};    // "open" or "settled"
};

// Whether the bet passes the filter.
//   {placed "2021-01-02 15:00"} with to "2021-01-02" -> true; with from "2021-01-03" -> false
bool Matches(const Filter& filter, const Bet& bet);

// An exact amount of cents as a decimal text, two decimals.
//   CentsDecimal(-1370) -> "-13.70"   CentsDecimal(5) -> "0.05"
std::string CentsDecimal(Cents cents);

} // namespace kestrane::ledger
