/*
 * Scores a bet's prices against its closing books. Each leg is first read into plain numbers, a
 * lay's turned into the matching back bet; the bet is then laid out as lines, each a bit set of
 * legs, and the figures are means over those lines. A figure that lacks a number for even one leg
 * is left unset. Long lists are split into runs over several threads, each writing its own part of
 * one result vector.
 */
#include "ledger/clv.h"

#include "odds/entry.h"
#include "odds/margin/fairodds.h"
#include "odds/settle/bettype.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <thread>
#include <variant>

namespace kestrane::ledger {
namespace {

struct LegLine {
    double price = 0;
    std::optional<double> closing;
    std::optional<double> fair; // the fair probability of the leg's outcome
};

double Ratio(const std::string& num, const std::string& den)
{
    return std::strtod(num.c_str(), nullptr) / std::strtod(den.c_str(), nullptr);
}

LegLine ReadLegLine(const LedgerLeg& leg, MarginMethod method)
{
    LegLine line;
    line.price = Ratio(leg.price_num, leg.price_den);
    // Without a book the leg has its price alone; an unreadable closing price or an outcome past
    // the book's end gives the same answer below.
    if (leg.closing.empty() || leg.outcome < 1)
        return line;
    std::array<double, kMostPrices> prices{};
    std::size_t count = 0;
    std::size_t at = 0;
    const std::string& book = leg.closing;
    while (at < book.size() && count < prices.size()) {
        std::size_t end = book.find(' ', at);
        if (end == std::string::npos)
            end = book.size();
        const auto price = ReadPrice(std::string_view(book).substr(at, end - at), "closing price", '.');
        if (!price)
            return line;
        prices[count++] = *price;
        at = end + 1;
    }
    if (static_cast<std::size_t>(leg.outcome) > count)
        return line;
    line.closing = prices[leg.outcome - 1];
    // A book with too few prices for a margin method still gives the raw figure: closing is set,
    // fair stays empty.
    if (count >= kFewestPrices) {
        const FairBook fair = FairOdds(method, std::span<const double>(prices.data(), count));
        if (!fair.error)
            line.fair = fair.probabilities[leg.outcome - 1];
    }
    return line;
}

} // namespace

BetClv ClosingLineValue(const Bet& bet, MarginMethod method)
{
    BetClv clv;
    if (bet.legs.empty())
        return clv;
    std::vector<LegLine> legs;
    legs.reserve(bet.legs.size());
    bool all_closing = true;
    bool all_fair = true;
    for (const LedgerLeg& leg : bet.legs) {
        LegLine line = ReadLegLine(leg, method);
        if (bet.side == Side::kLay) {
            // Lay odds of 3.0 become 3 / 2 = 1.5, a back bet on the selection not winning; a fair
            // probability of 0.4 becomes 0.6.
            line.price = line.price / (line.price - 1);
            if (line.closing)
                line.closing = *line.closing / (*line.closing - 1);
            if (line.fair)
                line.fair = 1 - *line.fair;
        }
        all_closing = all_closing && line.closing.has_value();
        all_fair = all_fair && line.fair.has_value();
        legs.push_back(line);
    }
    if (legs.size() > static_cast<std::size_t>(kMostLegs))
        return clv;
    // One line of all the legs, one bit a leg: three legs give binary 111.
    std::vector<LegSet> lines{static_cast<LegSet>((1u << legs.size()) - 1)};
    if (bet.side == Side::kSlip) {
        // A bet read from a file this program did not write may name no type
        // it knows, or a leg count its type does not take: then it is one line of all its legs.
        const Result<const BetType*> type = BetTypeNamed(bet.bet_type);
        if (type.ok() && CheckLegCount(**type, static_cast<int>(legs.size())).ok())
            lines = LinesOf(**type, static_cast<int>(legs.size()));
    }
    double price_sum = 0;
    double raw_sum = 0;
    double fair_sum = 0;
    for (const LegSet line : lines) {
        double price = 1;
        double closing = 1;
        double fair = 1;
        for (std::size_t i = 0; i < legs.size(); ++i) {
            if ((line & (LegSet{1} << i)) == 0)
                continue;
            price *= legs[i].price;
            // The 1 stands in where some leg has no number; the sum built with it is not used, as
            // its figure is then left unset.
            closing *= all_closing ? *legs[i].closing : 1;
            fair *= all_fair ? *legs[i].fair : 1;
        }
        price_sum += price;
        raw_sum += price / closing - 1;
        fair_sum += price * fair - 1;
    }
    // Singles at 2.0 and 3.0 closing at 1.6 and 2.5 score 0.25 and 0.2, so raw is 0.225 and the
    // price 2.5.
    const double count = static_cast<double>(lines.size());
    // A lay reports the odds as taken, not the turned ones the sums were made with.
    clv.price = bet.side == Side::kLay ? Ratio(bet.legs.front().price_num, bet.legs.front().price_den)
                                       : price_sum / count;
    if (all_closing)
        clv.raw = raw_sum / count;
    if (all_fair)
        clv.fair = fair_sum / count;
    return clv;
}

std::vector<BetClv> ClosingLineValues(std::span<const Bet* const> bets, MarginMethod method)
{
    // Below this many bets a thread costs more than it saves.
    constexpr std::size_t kChunk = 16384;
    std::vector<BetClv> values(bets.size());
    const auto work = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            values[i] = ClosingLineValue(*bets[i], method);
    };
    const std::size_t chunks = (bets.size() + kChunk - 1) / kChunk;
    // hardware_concurrency may answer 0, hence the 1; an empty list gives no chunks and takes the
    // plain call below.
    const std::size_t threads =
        std::min<std::size_t>(chunks, std::max(1U, std::thread::hardware_concurrency()));
    if (threads <= 1) {
        work(0, bets.size());
        return values;
    }
    // What a thread threw (memory running out), thrown again here: an
    // exception leaving a thread would end the process.
    std::vector<std::exception_ptr> thrown(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) {
        // The runs meet without gap or overlap: 40000 bets on three threads split at 13333 and
        // 26666. So no two threads write the same item and no lock is needed.
        const std::size_t first = bets.size() * t / threads;
        const std::size_t last = bets.size() * (t + 1) / threads;
        workers.emplace_back([&, t, first, last] {
            try {
                work(first, last);
            } catch (...) {
                thrown[t] = std::current_exception();
            }
        });
    }
    // The threads are joined before an exception is thrown on, since destroying a thread that is
    // still joinable ends the process.
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& exception : thrown)
        if (exception)
            std::rethrow_exception(exception);
    return values;
}

} // namespace kestrane::ledger
