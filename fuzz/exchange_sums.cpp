// The exchange sums on pasted texts: a bet kind, a stake, two prices and a
// commission (each price read exactly by ReadExactPrice, or where that
// refuses it, by EditToDec as a double). Whatever is pasted, a lay or
// hedge stake that the sums give is the best whole cent among its neighbours
// on the exact figures, and a price snapped to the exchange ladder lies on it
// and beside the price in the direction asked.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/exactprice.h"
#include "odds/exchange/hedge.h"
#include "odds/exchange/ladder.h"
#include "odds/exchange/lay.h"
#include "reference/exact.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace kestrane;
using namespace kestrane::reference;

// The price as the decimal it reads as: the shortest digits that give back its double.
mpq_class ExactPrice(double price)
{
    char text[400];
    const std::string digits(text, std::to_chars(text, text + sizeof text, price, std::chars_format::fixed).ptr);
    const auto point = digits.find('.');
    if (point == std::string::npos)
        return mpq_class(mpz_class(digits));
    return mpq_class(mpz_class(digits.substr(0, point) + digits.substr(point + 1)))
           * PowerOfTen(-static_cast<long>(digits.size() - point - 1));
}

// The price the sums were given, as a rational.
mpq_class Exact(const exchange::Price& price)
{
    const auto text = [](exchange::Whole whole) {
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
            whole /= 10;
        } while (whole != 0);
        return digits;
    };
    return mpq_class(mpz_class(text(price.num)), mpz_class(text(price.den)));
}

// A pasted price: read exactly where it reads so, else as EditToDec's double
// (0 where that refuses it too), which the sums take as its shortest decimal.
exchange::Price ReadOdds(const std::string& text, char separator)
{
    const Result<mpq_class> exact = ReadExactPrice(text, "the odds", separator);
    if (exact.ok()) {
        const exchange::Price price(*exact);
        KESTRANE_FUZZ_CHECK(*exact > 10000 || exact->get_den() > mpz_class("1000000000000000000")
                                || Exact(price) == *exact, "a price read exactly");
        return price;
    }
    const double odds = EditToDec(text, separator).value;
    const exchange::Price price(odds);
    KESTRANE_FUZZ_CHECK(!(odds > 1 && odds <= 10000) || Exact(price) == ExactPrice(odds), "a double's decimal");
    return price;
}

using Profit = std::function<mpq_class(const mpq_class&)>;

// No cent within 3 of the stake has a larger smaller profit, and none below it an equal one.
void CheckBestCent(std::int64_t stake, const Profit& a, const Profit& b, const std::string& what)
{
    const auto smaller = [&](std::int64_t x) { return std::min(a(mpq_class(static_cast<long>(x))), b(mpq_class(static_cast<long>(x)))); };
    const mpq_class best = smaller(stake);
    KESTRANE_FUZZ_CHECK(stake >= 0, what);
    for (std::int64_t other = std::max<std::int64_t>(0, stake - 3); other <= stake + 3; ++other) {
        if (other < stake)
            KESTRANE_FUZZ_CHECK(smaller(other) < best, what + " against " + std::to_string(other));
        else
            KESTRANE_FUZZ_CHECK(smaller(other) <= best, what + " against " + std::to_string(other));
    }
}

void CheckLay(const exchange::LayInput& bet)
{
    const Result<exchange::LayOutcome> result = exchange::Lay(bet);
    if (!result)
        return;
    const exchange::LayOutcome& lay = *result;
    const mpq_class stake(static_cast<long>(bet.back_stake));
    const mpq_class back = Exact(bet.back_odds), laid = Exact(bet.lay_odds);
    const mpq_class c(bet.commission, 10000);
    const bool qualifying = bet.kind == exchange::BetKind::kQualifying;
    const mpq_class brings =
        bet.kind == exchange::BetKind::kFreeNotReturned ? mpq_class(stake * (back - 1)) : mpq_class(stake * back);
    const Profit lay_wins = [&](const mpq_class& l) -> mpq_class { return l * (1 - c) - (qualifying ? stake : mpq_class(0)); };
    const Profit back_wins = [&](const mpq_class& l) -> mpq_class { return (qualifying ? mpq_class(brings - stake) : brings) - l * (laid - 1); };
    CheckBestCent(lay.lay_stake, lay_wins, back_wins, "lay stake " + std::to_string(lay.lay_stake));
    const mpq_class l(static_cast<long>(lay.lay_stake));
    KESTRANE_FUZZ_CHECK(NearestEven(l * (laid - 1)) == lay.liability, "liability");
    KESTRANE_FUZZ_CHECK(NearestEven(back_wins(l)) == lay.if_back_wins, "if the back wins");
    KESTRANE_FUZZ_CHECK(NearestEven(lay_wins(l)) == lay.if_lay_wins, "if the lay wins");
}

void CheckHedge(const exchange::HedgeInput& bet)
{
    const Result<exchange::HedgeOutcome> result = exchange::Hedge(bet);
    if (!result)
        return;
    const exchange::HedgeOutcome& hedge = *result;
    const mpq_class stake(static_cast<long>(bet.stake));
    const mpq_class odds = Exact(bet.odds), current = Exact(bet.current);
    const mpq_class c(bet.commission, 10000);
    const bool net = bet.venue == exchange::Venue::kExchange;
    const auto after = [&](const mpq_class& v) -> mpq_class { return net && v > 0 ? mpq_class(v * (1 - c)) : v; };
    const mpq_class keeps = net ? mpq_class(1) : mpq_class(1 - c);
    Profit wins, loses;
    if (bet.open == exchange::Side::kBack) {
        wins = [&](const mpq_class& l) -> mpq_class { return after(stake * (odds - 1) - l * (current - 1)); };
        loses = [&](const mpq_class& l) -> mpq_class { return after(l * keeps - stake); };
    } else {
        wins = [&](const mpq_class& k) -> mpq_class { return after(stake * keeps - k); };
        loses = [&](const mpq_class& k) -> mpq_class { return after(k * (current - 1) - stake * (odds - 1)); };
    }
    CheckBestCent(hedge.stake, wins, loses, "hedge stake " + std::to_string(hedge.stake));
    const mpq_class x(static_cast<long>(hedge.stake));
    KESTRANE_FUZZ_CHECK(NearestEven(wins(x)) == hedge.if_wins, "if it wins");
    KESTRANE_FUZZ_CHECK(NearestEven(loses(x)) == hedge.if_loses, "if it loses");
}

void CheckSnap(const exchange::Price& price)
{
    for (const auto direction : {exchange::Direction::kNearest, exchange::Direction::kUp, exchange::Direction::kDown}) {
        const Result<int> snap = exchange::SnapToLadder(price, direction);
        if (!snap) {
            KESTRANE_FUZZ_CHECK(!(Exact(price) >= mpq_class(101, 100) && Exact(price) <= 1000), "a ladder price refused");
            return;
        }
        const int snapped = *snap;
        KESTRANE_FUZZ_CHECK(exchange::OnLadder(snapped), std::to_string(snapped) + " off the ladder");
        const mpq_class exact = Exact(price), tick(snapped, 100);
        if (direction == exchange::Direction::kUp)
            KESTRANE_FUZZ_CHECK(tick >= exact && (snapped == 101 || mpq_class(*exchange::StepTicks(snapped, -1), 100) < exact), "up");
        if (direction == exchange::Direction::kDown)
            KESTRANE_FUZZ_CHECK(tick <= exact && (snapped == 100000 || mpq_class(*exchange::StepTicks(snapped, 1), 100) > exact), "down");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 5);
    const std::string& kind = input.field(0, "");
    const auto stake = ParseCents(input.field(1, ""), input.separator);
    const exchange::Price first = ReadOdds(input.field(2, ""), input.separator);
    const exchange::Price second = ReadOdds(input.field(3, ""), input.separator);
    const auto commission = ParseCommission(input.field(4, "0"), input.separator);
    CheckSnap(first);
    if (!stake || !commission || *commission > 10000)
        return 0;
    const int c = *commission;
    const unsigned pick = kind.empty() ? 0 : static_cast<unsigned char>(kind[0]) % 7;
    if (pick < 3)
        CheckLay({*stake, first, second, c, static_cast<exchange::BetKind>(pick)});
    else
        CheckHedge({pick % 2 ? exchange::Side::kBack : exchange::Side::kLay, *stake, first, second, c,
                    pick < 5 ? exchange::Venue::kBookmaker : exchange::Venue::kExchange});
    return 0;
}
