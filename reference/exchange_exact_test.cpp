// The lay and hedge stakes against their closed forms on exact rationals, on
// thousands of seeded random bets: each stake must be the best whole cent
// (no neighbouring cent has a larger smaller profit, none below it an equal
// one) beside the exact level stake, and every money figure the exact one
// rounded to the nearest cent. The tick ladder and the quoted fractions
// against their definitions, searched in full on exact rationals: every
// quote, every halfway tie between two, and random typed prices.
// KESTRANE_REFERENCE_SEED sets the seed.

#include "reference/exact.h"

#include "odds/exchange/exactunits.h"
#include "odds/exchange/hedge.h"
#include "odds/exchange/ladder.h"
#include "odds/exchange/lay.h"
#include "odds/exchange/price.h"
#include "odds/exchange/quoted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace kestrane::reference {
namespace {

using exchange::BetKind;
using exchange::Side;
using exchange::Venue;

constexpr int kCases = 4000;
// How many cents either side of a stake are searched for a better one.
constexpr std::int64_t kNeighbours = 25;

std::mt19937_64 SeededRandom(std::uint64_t salt)
{
    const char* text = std::getenv("KESTRANE_REFERENCE_SEED");
    return std::mt19937_64((text && *text ? std::strtoull(text, nullptr, 10) : 20261216) ^ salt);
}

// The price as the decimal it reads as: the shortest digits that give back its double.
mpq_class ExactPrice(double price)
{
    char text[64];
    const std::string digits(text, std::to_chars(text, text + sizeof text, price, std::chars_format::fixed).ptr);
    const auto point = digits.find('.');
    if (point == std::string::npos)
        return mpq_class(mpz_class(digits));
    const std::string whole = digits.substr(0, point) + digits.substr(point + 1);
    return mpq_class(mpz_class(whole)) * PowerOfTen(-static_cast<long>(digits.size() - point - 1));
}

std::int64_t Cents(const mpq_class& v)
{
    return NearestEven(v).get_si();
}

// A stake of 1 cent to 1000.00, now and then up to the limit.
std::int64_t RandomStake(std::mt19937_64& rng)
{
    if (rng() % 10 == 0)
        return std::uniform_int_distribution<std::int64_t>(1, exchange::kMostStakeCents)(rng);
    return std::uniform_int_distribution<std::int64_t>(1, 100000)(rng);
}

// A price as the sums are given it, and what the model takes it to be.
struct Odds {
    exchange::Price price;
    mpq_class exact;
    std::string text;
};

Odds FromDouble(double odds)
{
    std::ostringstream text;
    text.precision(17);
    text << odds;
    return {exchange::Price(odds), ExactPrice(odds), text.str()};
}

// A fraction's odds, num/den + 1, given exactly.
Odds FromFraction(long num, long den)
{
    mpq_class exact(num, den);
    exact.canonicalize();
    exact += 1;
    return {exchange::Price(exact), exact, std::to_string(num) + "/" + std::to_string(den)};
}

// A price on the ladder's scale of hundredths, a quoted-style fraction as a
// double or exactly, now and then a long one, or a fraction with a long
// denominator (two of which leave no common unit within 10^18).
Odds RandomOdds(std::mt19937_64& rng)
{
    switch (rng() % 6) {
    case 0:
        return FromDouble(1 + std::uniform_int_distribution<int>(1, 100)(rng) / static_cast<double>(
                                  std::uniform_int_distribution<int>(1, 50)(rng)));
    case 1:
        return FromDouble(std::uniform_int_distribution<int>(101, 1000000)(rng) / 100.0);
    case 2:
        return FromFraction(std::uniform_int_distribution<long>(1, 100)(rng),
                            std::uniform_int_distribution<long>(1, 50)(rng));
    case 3: {
        const long den = std::uniform_int_distribution<long>(1, 1'000'000'000'000)(rng);
        return FromFraction(std::uniform_int_distribution<long>(1, 20 * den)(rng), den);
    }
    default:
        return FromDouble(std::uniform_int_distribution<int>(101, 2000)(rng) / 100.0);
    }
}

int RandomCommission(std::mt19937_64& rng)
{
    switch (rng() % 8) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 500;
    case 3:
        return 200;
    case 4:
        return 9999;
    default:
        return std::uniform_int_distribution<int>(0, 1000)(rng);
    }
}

// Lay odds above 1 + the commission (and the limit on any odds).
Odds RandomLayOdds(std::mt19937_64& rng, int commission)
{
    for (;;) {
        Odds odds = RandomOdds(rng);
        if (odds.exact <= exchange::kHighestOdds && odds.exact > 1 + mpq_class(commission, 10000))
            return odds;
    }
}

// The two prices as the sums work on them: exact where their least common
// denominator is at most 10^18, else each the nearest multiple of 10^-16
// (halves to the even one).
std::pair<mpq_class, mpq_class> AsWorked(const mpq_class& first, const mpq_class& second)
{
    mpz_class common;
    mpz_lcm(common.get_mpz_t(), first.get_den_mpz_t(), second.get_den_mpz_t());
    if (common <= mpz_class("1000000000000000000"))
        return {first, second};
    const auto nearest = [](const mpq_class& v) -> mpq_class { return mpq_class(NearestEvenScaled(v, 16)) * PowerOfTen(-16); };
    return {nearest(first), nearest(second)};
}

// Two profits as functions of the stake in cents, the first the one that
// grows with it.
struct Profits {
    std::function<mpq_class(const mpq_class&)> rises;
    std::function<mpq_class(const mpq_class&)> falls;

    mpq_class Smaller(std::int64_t stake) const { return std::min(rises(stake), falls(stake)); }
};

// The stake is the best whole cent among its neighbours, and lies at the
// whole cent below or above the exact level stake (where the smaller profit
// rises to it all the way).
void ExpectBestCent(const Profits& profits, std::int64_t stake, const mpq_class& level, bool rises_strictly,
                    const std::string& bet)
{
    const mpq_class best = profits.Smaller(stake);
    for (std::int64_t other = std::max<std::int64_t>(0, stake - kNeighbours); other <= stake + kNeighbours; ++other) {
        if (other < stake)
            ASSERT_LT(profits.Smaller(other), best) << bet << ", stake " << stake << " against " << other;
        else
            ASSERT_LE(profits.Smaller(other), best) << bet << ", stake " << stake << " against " << other;
    }
    if (rises_strictly) {
        const mpz_class below = mpz_class(level.get_num() / level.get_den());
        ASSERT_TRUE(stake == below || stake == below + 1) << bet << ", stake " << stake << ", level " << level;
    } else {
        for (std::int64_t other = 0; other < std::min(stake, kNeighbours); ++other)
            ASSERT_LT(profits.Smaller(other), best) << bet << ", stake " << stake << " against " << other;
    }
}

const char* KindName(BetKind kind)
{
    switch (kind) {
    case BetKind::kQualifying:
        return "qualifying";
    case BetKind::kFreeNotReturned:
        return "snr";
    case BetKind::kFreeReturned:
        return "sr";
    }
    return "";
}

class LayExactTest : public testing::TestWithParam<BetKind> {};

TEST_P(LayExactTest, IsTheBestCentBesideTheClosedForm)
{
    const BetKind kind = GetParam();
    std::mt19937_64 rng = SeededRandom(static_cast<std::uint64_t>(kind) + 1);
    for (int i = 0; i < kCases; ++i) {
        exchange::LayInput bet;
        bet.kind = kind;
        bet.back_stake = RandomStake(rng);
        const Odds back_odds = RandomOdds(rng);
        bet.back_odds = back_odds.price;
        bet.commission = RandomCommission(rng);
        const Odds lay_odds = RandomLayOdds(rng, bet.commission);
        bet.lay_odds = lay_odds.price;
        std::ostringstream described;
        described << KindName(kind) << " " << bet.back_stake << " at " << back_odds.text << " laid at "
                  << lay_odds.text << ", commission " << bet.commission;

        const mpq_class back_stake(bet.back_stake);
        const auto [back, lay] = AsWorked(back_odds.exact, lay_odds.exact);
        const mpq_class c(bet.commission, 10000);
        const bool qualifying = kind == BetKind::kQualifying;
        const mpq_class brings =
            kind == BetKind::kFreeNotReturned ? mpq_class(back_stake * (back - 1)) : mpq_class(back_stake * back);
        Profits profits;
        profits.rises = [&](const mpq_class& l) -> mpq_class { return l * (1 - c) - (qualifying ? back_stake : mpq_class(0)); };
        profits.falls = [&](const mpq_class& l) -> mpq_class {
            return (qualifying ? mpq_class(brings - back_stake) : brings) - l * (lay - 1);
        };
        // The closed forms: what the back bet brings over the lay odds less c.
        const mpq_class level = brings / (lay - c);

        const Result<exchange::LayOutcome> result = exchange::Lay(bet);
        ASSERT_TRUE(result.ok()) << described.str() << ": " << result.error().message;
        const exchange::LayOutcome& got = *result;
        ExpectBestCent(profits, got.lay_stake, level, bet.commission < 10000, described.str());
        const mpq_class l(got.lay_stake);
        ASSERT_EQ(got.liability, Cents(l * (lay - 1))) << described.str();
        ASSERT_EQ(got.if_back_wins, Cents(profits.falls(l))) << described.str();
        ASSERT_EQ(got.if_lay_wins, Cents(profits.rises(l))) << described.str();
        if (qualifying)
            ASSERT_FALSE(got.kept.has_value());
        else
            ASSERT_EQ(got.kept, Cents(profits.Smaller(got.lay_stake) / back_stake * 10000)) << described.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayExactTest,
                         testing::Values(BetKind::kQualifying, BetKind::kFreeNotReturned, BetKind::kFreeReturned),
                         [](const testing::TestParamInfo<BetKind>& info) { return KindName(info.param); });

struct HedgeKind {
    Side open;
    Venue venue;
    const char* name;
};

class HedgeExactTest : public testing::TestWithParam<HedgeKind> {};

TEST_P(HedgeExactTest, IsTheBestCentBesideTheClosedForm)
{
    const HedgeKind kind = GetParam();
    std::mt19937_64 rng = SeededRandom(10 + 2 * static_cast<std::uint64_t>(kind.open)
                                       + static_cast<std::uint64_t>(kind.venue));
    for (int i = 0; i < kCases; ++i) {
        exchange::HedgeInput bet;
        bet.open = kind.open;
        bet.venue = kind.venue;
        bet.stake = RandomStake(rng);
        bet.commission = RandomCommission(rng);
        const bool open_back = kind.open == Side::kBack;
        const Odds open_odds = open_back ? RandomOdds(rng) : RandomLayOdds(rng, bet.commission);
        const Odds current_odds = open_back ? RandomLayOdds(rng, bet.commission) : RandomOdds(rng);
        bet.odds = open_odds.price;
        bet.current = current_odds.price;
        std::ostringstream described;
        described << kind.name << " " << bet.stake << " at " << open_odds.text << " hedged at " << current_odds.text
                  << ", commission " << bet.commission;

        const mpq_class stake(bet.stake);
        const auto [odds, current] = AsWorked(open_odds.exact, current_odds.exact);
        const mpq_class c(bet.commission, 10000);
        const bool net = kind.venue == Venue::kExchange;
        // On the exchange alone the commission falls on the net of each way.
        const auto after = [&](const mpq_class& v) -> mpq_class { return net && v > 0 ? mpq_class(v * (1 - c)) : v; };
        const mpq_class lay_keeps = net ? mpq_class(1) : 1 - c;
        Profits profits;
        mpq_class level;
        if (open_back) {
            profits.falls = [&](const mpq_class& l) -> mpq_class { return after(stake * (odds - 1) - l * (current - 1)); };
            profits.rises = [&](const mpq_class& l) -> mpq_class { return after(l * lay_keeps - stake); };
            level = stake * odds / (current - (net ? 0 : c));
        } else {
            profits.falls = [&](const mpq_class& k) -> mpq_class { return after(stake * lay_keeps - k); };
            profits.rises = [&](const mpq_class& k) -> mpq_class { return after(k * (current - 1) - stake * (odds - 1)); };
            level = stake * (odds - (net ? 0 : c)) / current;
        }

        const Result<exchange::HedgeOutcome> result = exchange::Hedge(bet);
        ASSERT_TRUE(result.ok()) << described.str() << ": " << result.error().message;
        const exchange::HedgeOutcome& got = *result;
        ExpectBestCent(profits, got.stake, level, bet.commission < 10000, described.str());
        const mpq_class x(got.stake);
        ASSERT_EQ(got.liability, open_back ? Cents(x * (current - 1)) : got.stake) << described.str();
        ASSERT_EQ(got.if_wins, Cents(profits.falls(x))) << described.str();
        ASSERT_EQ(got.if_loses, Cents(profits.rises(x))) << described.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, HedgeExactTest,
                         testing::Values(HedgeKind{Side::kBack, Venue::kBookmaker, "back_beside_a_bookmaker"},
                                         HedgeKind{Side::kBack, Venue::kExchange, "back_on_the_exchange"},
                                         HedgeKind{Side::kLay, Venue::kBookmaker, "lay_beside_a_bookmaker"},
                                         HedgeKind{Side::kLay, Venue::kExchange, "lay_on_the_exchange"}),
                         [](const testing::TestParamInfo<HedgeKind>& info) { return std::string(info.param.name); });


// The conventional quotes, num/den, shortest first: the fractions the
// documentation lists, as bookmakers write them.
constexpr std::pair<int, int> kQuotes[] = {
    {1, 10},  {1, 9},   {1, 8},   {2, 15},   {1, 7},   {2, 13},  {1, 6},   {2, 11},  {1, 5},   {2, 9},
    {1, 4},   {2, 7},   {3, 10},  {1, 3},    {4, 11},  {2, 5},   {4, 9},   {1, 2},   {8, 15},  {4, 7},
    {8, 13},  {4, 6},   {8, 11},  {4, 5},    {5, 6},   {10, 11}, {1, 1},   {11, 10}, {6, 5},   {5, 4},
    {11, 8},  {6, 4},   {13, 8},  {7, 4},    {15, 8},  {2, 1},   {85, 40}, {9, 4},   {5, 2},   {11, 4},
    {3, 1},   {100, 30}, {7, 2},  {4, 1},    {9, 2},   {5, 1},   {11, 2},  {6, 1},   {13, 2},  {7, 1},
    {15, 2},  {8, 1},   {17, 2},  {9, 1},    {10, 1},  {11, 1},  {12, 1},  {14, 1},  {16, 1},  {18, 1},
    {20, 1},  {22, 1},  {25, 1},  {28, 1},   {33, 1},  {40, 1},  {50, 1},  {66, 1},  {80, 1},  {100, 1},
    {125, 1}, {150, 1}, {200, 1}, {250, 1},  {300, 1}, {400, 1}, {500, 1}, {750, 1}, {1000, 1},
};

mpq_class QuoteOdds(const std::pair<int, int>& quote)
{
    return mpq_class(quote.first + quote.second, quote.second);
}

// The quote the definition gives for exact EU odds x: nearest by implied
// probability (of two as near, the shorter price); up, the shortest at or
// above x; down, the longest at or below it. -1 where none lies that way.
int ModelQuote(const mpq_class& x, exchange::Direction direction)
{
    int chosen = -1;
    mpq_class best_distance;
    const int count = static_cast<int>(std::size(kQuotes));
    for (int i = 0; i < count; ++i) {
        const mpq_class odds = QuoteOdds(kQuotes[i]);
        switch (direction) {
        case exchange::Direction::kUp:
            if (odds >= x && chosen < 0)
                chosen = i;
            break;
        case exchange::Direction::kDown:
            if (odds <= x)
                chosen = i;
            break;
        case exchange::Direction::kNearest: {
            const mpq_class distance = abs(mpq_class(1 / odds - 1 / x));
            if (chosen < 0 || distance < best_distance) {
                chosen = i;
                best_distance = distance;
            }
            break;
        }
        }
    }
    return chosen;
}

// The engine's quote as an index into kQuotes, -1 where it refuses.
int EngineQuote(const exchange::Price& price, exchange::Direction direction)
{
    const Result<exchange::QuotedPrice> quote = exchange::QuotedFor(price, direction);
    if (!quote)
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(kQuotes)); ++i) {
        if (kQuotes[i] == std::pair<int, int>(quote->num, quote->den))
            return i;
    }
    return -2;
}

exchange::Price Typed(const std::string& text)
{
    return *exchange::ReadExchangePrice(text, "the price", '.');
}

constexpr exchange::Direction kDirections[] = {exchange::Direction::kNearest, exchange::Direction::kUp,
                                               exchange::Direction::kDown};

TEST(QuotedExact, EveryQuoteTypedIsItselfEveryWay)
{
    for (int i = 0; i < static_cast<int>(std::size(kQuotes)); ++i) {
        const std::string text = std::to_string(kQuotes[i].first) + "/" + std::to_string(kQuotes[i].second);
        for (const auto direction : kDirections) {
            ASSERT_EQ(ModelQuote(QuoteOdds(kQuotes[i]), direction), i) << text;
            ASSERT_EQ(EngineQuote(Typed(text), direction), i) << text << " way " << static_cast<int>(direction);
        }
    }
}

// Halfway by implied probability between two neighbours: the shorter; the
// least step either side of it, the nearer one.
TEST(QuotedExact, EveryHalfwayTieGoesToTheShorter)
{
    for (int i = 0; i + 1 < static_cast<int>(std::size(kQuotes)); ++i) {
        const mpq_class tie = 2 / (1 / QuoteOdds(kQuotes[i]) + 1 / QuoteOdds(kQuotes[i + 1]));
        const std::string text = tie.get_str();
        ASSERT_EQ(ModelQuote(tie, exchange::Direction::kNearest), i) << text;
        ASSERT_EQ(EngineQuote(exchange::Price(tie), exchange::Direction::kNearest), i) << text;
        // As it is typed: the tie's fraction less 1.
        const mpq_class less_one = tie - 1;
        ASSERT_EQ(EngineQuote(Typed(less_one.get_num().get_str() + "/" + less_one.get_den().get_str()),
                              exchange::Direction::kNearest), i) << text;
        // A step the price keeps exactly: its denominator stays within 10^18.
        const mpq_class step(mpz_class(1), mpz_class(tie.get_den() * 1000000000));
        ASSERT_EQ(EngineQuote(exchange::Price(mpq_class(tie - step)), exchange::Direction::kNearest), i) << text;
        ASSERT_EQ(EngineQuote(exchange::Price(mpq_class(tie + step)), exchange::Direction::kNearest), i + 1) << text;
    }
}

// Seeded random prices, typed as fractions or decimals, every way.
TEST(QuotedExact, RandomTypedPricesAsTheDefinitionSays)
{
    std::mt19937_64 rng = SeededRandom(40);
    for (int n = 0; n < kCases; ++n) {
        const Odds odds = RandomOdds(rng);
        if (odds.exact > exchange::kHighestOdds)
            continue;
        for (const auto direction : kDirections)
            ASSERT_EQ(EngineQuote(odds.price, direction), ModelQuote(odds.exact, direction))
                << odds.text << " way " << static_cast<int>(direction);
    }
}

// The ladder's prices from its definition: 1.01 to 2 by 0.01, to 3 by 0.02,
// to 4 by 0.05, to 6 by 0.1, to 10 by 0.2, to 20 by 0.5, to 30 by 1, to 50
// by 2, to 100 by 5, to 1000 by 10; in hundredths.
std::vector<int> ModelLadder()
{
    const int bands[][3] = {{100, 200, 1},    {200, 300, 2},    {300, 400, 5},     {400, 600, 10},
                            {600, 1000, 20},  {1000, 2000, 50}, {2000, 3000, 100}, {3000, 5000, 200},
                            {5000, 10000, 500}, {10000, 100000, 1000}};
    std::vector<int> ticks;
    for (const auto& band : bands) {
        for (int tick = band[0] + band[2]; tick <= band[1]; tick += band[2])
            ticks.push_back(tick);
    }
    return ticks;
}

// Nearest by price (halfway: the lower), up or down; -1 off the ladder.
int ModelTick(const std::vector<int>& ladder, const mpq_class& x, exchange::Direction direction)
{
    if (x < mpq_class(101, 100) || x > 1000)
        return -1;
    int chosen = -1;
    for (const int tick : ladder) {
        const mpq_class price(tick, 100);
        if (direction == exchange::Direction::kUp && price >= x)
            return tick;
        if (direction == exchange::Direction::kDown && price <= x)
            chosen = tick;
        if (direction == exchange::Direction::kNearest
            && (chosen < 0 || abs(mpq_class(price - x)) < abs(mpq_class(mpq_class(chosen, 100) - x))))
            chosen = tick;
    }
    return chosen;
}

TEST(LadderExact, RandomTypedPricesAndEveryHalfwayAsTheDefinitionSays)
{
    const std::vector<int> ladder = ModelLadder();
    const auto engine = [](const exchange::Price& price, exchange::Direction direction) {
        const Result<int> snapped = exchange::SnapToLadder(price, direction);
        return snapped ? *snapped : -1;
    };
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i) {
        const mpq_class halfway(ladder[i] + ladder[i + 1], 200);
        ASSERT_EQ(engine(exchange::Price(halfway), exchange::Direction::kNearest), ladder[i]) << halfway;
        ASSERT_EQ(ModelTick(ladder, halfway, exchange::Direction::kNearest), ladder[i]) << halfway;
    }
    std::mt19937_64 rng = SeededRandom(41);
    for (int n = 0; n < kCases; ++n) {
        const Odds odds = RandomOdds(rng);
        for (const auto direction : kDirections)
            ASSERT_EQ(engine(odds.price, direction), ModelTick(ladder, odds.exact, direction))
                << odds.text << " way " << static_cast<int>(direction);
    }
}

} // namespace
} // namespace kestrane::reference
