// Seeded random ledgers scored by the library against a plain second
// computation written here: each bet's money worked out in whole numbers
// from the figures it was made of, its closing line value from the basic
// method's closed form, and every score summed in the plainest way.

#include "ledger/betrow.h"
#include "ledger/scores.h"
#include "tests/ledger/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace kestrane::test {
namespace {

using namespace ledger;

// One generated bet: a single, a double, a back or a lay bet.
struct Plain {
    // Generate casts a number from 0 to 3 to this type, so the enumerators must stay four in a row
    // from 0.
    enum Kind { kSingle, kDouble, kBack, kLay } kind;
    // For a lay this is the backer's stake; the amount the bet itself risks is the liability
    // Settle works out from it.
    std::int64_t stake;                   // cents
    std::vector<std::int64_t> odds;       // hundredths, one a leg
    std::vector<std::string> results;     // won, lost, void, open
    std::vector<std::vector<std::int64_t>> books; // closing books, hundredths; empty for none
    // Holds 0 for a leg without a book, which RowOf writes as an empty outcome.
    std::vector<int> outcomes;            // from 1
    int commission = 0;                   // hundredths of a per cent
};

// Pads the part below one to two digits: 105 gives "1.05" and 1200 gives "12.00". The argument
// must not be negative, since the remainder would carry its own minus sign into the text.
std::string Hundredths(std::int64_t h)
{
    return std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100);
}

// Draws one bet from the generator the whole test shares. The draws come in a fixed order, so
// adding, dropping or moving one changes every bet that follows it under the same seed.
Plain Generate(std::mt19937_64& random)
{
    const auto pick = [&random](std::int64_t least, std::int64_t most) {
        return std::uniform_int_distribution<std::int64_t>(least, most)(random);
    };
    // "lost" stands twice to make two results in five losses, which gives the losing runs and
    // drawdowns something to measure.
    const char* const results[] = {"won", "lost", "lost", "void", "open"};
    Plain p;
    p.kind = static_cast<Plain::Kind>(pick(0, 3));
    p.stake = pick(1, 20000);
    const int legs = p.kind == Plain::kDouble ? 2 : 1;
    for (int i = 0; i < legs; ++i) {
        // Prices start at 1.01, so price - 1 is above 0 and the lay conversion in PlainClv can
        // divide by it.
        p.odds.push_back(pick(101, 1500));
        p.results.push_back(results[pick(0, 4)]);
        // About one leg in five has no book. It still gets an empty book and outcome 0, because
        // the four vectors are read by the same leg index.
        if (pick(0, 4) == 0) {
            p.books.emplace_back();
            p.outcomes.push_back(0);
            continue;
        }
        const int size = static_cast<int>(pick(2, 4));
        std::vector<std::int64_t> book;
        for (int j = 0; j < size; ++j)
            book.push_back(pick(105, 1200));
        p.books.push_back(book);
        // The outcome lies within the book, which lets PlainClv index the book by it without a
        // check.
        p.outcomes.push_back(static_cast<int>(pick(1, size)));
    }
    if (p.kind == Plain::kBack || p.kind == Plain::kLay)
        p.commission = static_cast<int>(pick(0, 800));
    return p;
}

// Writes the bet as the row a user would enter, so that the reader is tested along with the
// scores. Legs are parted by ";" and the prices of one book by spaces.
BetRow RowOf(const Plain& p, const std::string& day)
{
    BetRow row = MakeRow({{kDate, day}, {kStake, Hundredths(p.stake)}});
    // A leg without a book keeps its empty place: a double with a book on its second leg alone
    // gives ";1.90 2.00" here and ";2" for the outcome, so the figures stay with their leg.
    std::string closing;
    std::string outcome;
    for (std::size_t i = 0; i < p.odds.size(); ++i) {
        std::string book;
        for (std::int64_t price : p.books[i])
            book += (book.empty() ? "" : " ") + Hundredths(price);
        closing += (i == 0 ? "" : ";") + book;
        outcome += (i == 0 ? "" : ";") + (p.outcomes[i] == 0 ? std::string() : std::to_string(p.outcomes[i]));
    }
    row[kClosing] = closing;
    row[kOutcome] = outcome;
    // A double carries price and result together in the legs column, as in "2.00 won;3.50 lost",
    // and leaves the odds and result columns empty.
    if (p.kind == Plain::kDouble) {
        row[kBetType] = "doubles";
        row[kLegs] = Hundredths(p.odds[0]) + " " + p.results[0] + ";" + Hundredths(p.odds[1]) + " " + p.results[1];
    } else {
        row[kOdds] = Hundredths(p.odds[0]);
        row[kResult] = p.results[0];
    }
    if (p.kind == Plain::kBack || p.kind == Plain::kLay) {
        row[kSide] = p.kind == Plain::kBack ? "back" : "lay";
        row[kCommission] = Hundredths(p.commission);
    }
    return row;
}

// All in cents. The stake is what the bet risks, which for a lay is the liability and not the
// backer's stake.
struct Money {
    std::int64_t stake = 0;
    std::int64_t returns = 0;
    bool settled = false;
};

// Whole-number settlement: x / d rounded down is floor division of non-negative numbers.
Money Settle(const Plain& p)
{
    Money m;
    const std::string& r = p.results[0];
    switch (p.kind) {
    case Plain::kSingle:
        m.stake = p.stake;
        m.settled = r != "open";
        // 333 cents at 2.37 is 78921 / 100, so 789 cents come back and the fraction is dropped. An
        // open bet returns 0, like a lost one, and is told apart by settled.
        m.returns = r == "won" ? p.stake * p.odds[0] / 100 : r == "void" ? p.stake : 0;
        break;
    case Plain::kDouble: {
        m.stake = p.stake;
        const bool lost = p.results[0] == "lost" || p.results[1] == "lost";
        const bool open = p.results[0] == "open" || p.results[1] == "open";
        // One lost leg decides the double even while the other is open; without a loss, both legs
        // must have a result.
        m.settled = lost || !open;
        if (!lost && !open) {
            // Rounds once, after both legs: 101 cents at 1.50 and 1.50 is 227, where rounding
            // after the first leg would give 151 and then 226. A void leg counts as a price of
            // 1.00, which keeps the divisor at 10000.
            __int128 value = p.stake;
            for (int i = 0; i < 2; ++i)
                value = p.results[i] == "void" ? value * 100 : value * p.odds[i];
            m.returns = static_cast<std::int64_t>(value / 10000);
        }
        break;
    }
    case Plain::kBack:
        m.stake = p.stake;
        m.settled = r != "open";
        // Commission is taken from the winnings and not from the stake: 1000 cents at 2.50 with
        // 5.00 per cent wins 1000 * 150 * 9500 / 1000000 = 1425, so 2425 come back.
        if (r == "won")
            m.returns = p.stake + p.stake * (p.odds[0] - 100) * (10000 - p.commission) / 1000000;
        else if (r == "void")
            m.returns = p.stake;
        break;
    case Plain::kLay: {
        // The liability to the nearest cent, a half cent up.
        m.stake = (p.stake * (p.odds[0] - 100) * 2 + 100) / 200;
        m.settled = r != "open";
        // The result is the selection's, so the lay wins when it lost: the liability comes back
        // with the backer's stake less commission. When the selection won, returns stay 0.
        if (r == "lost")
            m.returns = m.stake + p.stake * (10000 - p.commission) / 10000;
        else if (r == "void")
            m.returns = m.stake;
        break;
    }
    }
    return m;
}

struct Clv {
    double price = 1;
    std::optional<double> raw;
    std::optional<double> fair;
};

// Multiplies prices, closing prices and fair probabilities over the legs. One leg without a book
// leaves raw and fair empty for the whole bet, while the price still takes in every leg.
Clv PlainClv(const Plain& p)
{
    Clv c;
    double closing = 1;
    double fair = 1;
    bool all = true;
    for (std::size_t i = 0; i < p.odds.size(); ++i) {
        double price = p.odds[i] / 100.0;
        if (p.books[i].empty()) {
            all = false;
            c.price *= price;
            continue;
        }
        double close = p.books[i][p.outcomes[i] - 1] / 100.0;
        double inverse_sum = 0;
        for (std::int64_t q : p.books[i])
            inverse_sum += 1 / (q / 100.0);
        // The basic method scales the inverse prices to sum to 1: in a book of 1.90 and 1.90
        // either outcome gets 0.5.
        double probability = (1 / close) / inverse_sum;
        // A lay is judged as a back of the selection not winning: a price of 3.00 becomes 3 / 2 =
        // 1.50, the closing price is turned the same way, and the probability becomes its
        // complement.
        if (p.kind == Plain::kLay) {
            price = price / (price - 1);
            close = close / (close - 1);
            probability = 1 - probability;
        }
        c.price *= price;
        closing *= close;
        fair *= probability;
    }
    // The price reported for a lay is the one it was laid at, so the converted price is put aside
    // here and worked out again for taken below.
    if (p.kind == Plain::kLay)
        c.price = p.odds[0] / 100.0;
    if (all) {
        const double taken = p.kind == Plain::kLay ? (p.odds[0] / 100.0) / (p.odds[0] / 100.0 - 1) : c.price;
        c.raw = taken / closing - 1;
        c.fair = taken * fair - 1;
    }
    return c;
}

// Both must be present or both empty. The tolerance is absolute up to 1 and relative above it. A
// failed ASSERT leaves this helper alone, so the caller goes on to its next score.
void ExpectClose(const std::optional<double>& got, const std::optional<double>& want, const char* what)
{
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        EXPECT_NEAR(*got, *want, 1e-9 * std::max(1.0, std::fabs(*want))) << what;
    }
}

TEST(ScoresProperty, RandomLedgersAgreeWithAPlainComputation)
{
    std::mt19937_64 random(20210102);
    for (int ledger_number = 0; ledger_number < 200; ++ledger_number) {
        // The count may be 0, in which case every ratio is expected to be empty.
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        std::vector<Plain> plains;
        std::vector<Bet> bets;
        for (int i = 0; i < count; ++i) {
            plains.push_back(Generate(random));
            // Two bets share a day, and the 60th falls on day 30, so the dates stay valid and in
            // the order placed.
            const std::string day = "2021-01-" + std::string(i / 2 + 1 < 10 ? "0" : "") + std::to_string(i / 2 + 1);
            Result<Bet> bet = ReadBetRow(RowOf(plains.back(), day));
            ASSERT_TRUE(bet.ok()) << bet.error().message;
            bets.push_back(*bet);
        }
        // Pointers are taken once bets is full, since a push_back that reallocates would leave
        // earlier ones dangling.
        std::vector<const Bet*> all;
        for (const Bet& bet : bets)
            all.push_back(&bet);
        const Scores s = Score(all, MarginMethod::Basic);

        Scores want;
        std::int64_t winners = 0, run = 0;
        Cents peak = 0;
        double price_sum = 0, raw_sum = 0, fair_sum = 0, raw_weighted = 0, fair_weighted = 0;
        Cents raw_stake = 0, fair_stake = 0;
        for (std::size_t i = 0; i < plains.size(); ++i) {
            const Money m = Settle(plains[i]);
            // Money is checked bet by bet first, so a misread row is reported as such and not as a
            // wrong total.
            ASSERT_EQ(bets[i].total_stake_cents, m.stake) << "bet " << i << " of ledger " << ledger_number;
            ASSERT_EQ(bets[i].returns_cents, m.returns) << "bet " << i << " of ledger " << ledger_number;
            ASSERT_EQ(bets[i].settled, m.settled) << "bet " << i << " of ledger " << ledger_number;
            const Clv c = PlainClv(plains[i]);
            ++want.bets;
            price_sum += c.price;
            // Closing line value is summed before the open bets are skipped, so it covers them
            // too.
            if (c.raw) {
                ++want.with_clv_raw;
                raw_sum += *c.raw;
                raw_weighted += *c.raw * m.stake;
                raw_stake += m.stake;
            }
            if (c.fair) {
                ++want.with_clv_fair;
                fair_sum += *c.fair;
                fair_weighted += *c.fair * m.stake;
                fair_stake += m.stake;
            }
            if (!m.settled) {
                ++want.open;
                continue;
            }
            ++want.settled;
            const std::int64_t profit = m.returns - m.stake;
            want.stake += m.stake;
            want.returns += m.returns;
            want.profit += profit;
            winners += profit > 0;
            // A win ends the run and a loss lengthens it. A profit of 0 leaves it alone: a void
            // bet, or a win too small to pay a cent, such as 1 cent at 1.01.
            run = profit > 0 ? 0 : profit < 0 ? run + 1 : run;
            want.longest_losing_run = std::max(want.longest_losing_run, run);
            // The peak starts at 0 and is raised before the drawdown is taken, so losses from the
            // first bet count and a new peak gives a drawdown of 0.
            peak = std::max(peak, want.profit);
            want.max_drawdown = std::max(want.max_drawdown, peak - want.profit);
            if (c.fair) {
                // Divided by 100 because expected profit is in whole units while judged profit is
                // in cents. Both cover the same bets, settled and with a fair value.
                want.expected_profit += *c.fair * m.stake / 100;
                want.judged_profit += profit;
            }
        }
        EXPECT_EQ(s.bets, want.bets);
        EXPECT_EQ(s.settled, want.settled);
        EXPECT_EQ(s.open, want.open);
        EXPECT_EQ(s.stake, want.stake);
        EXPECT_EQ(s.returns, want.returns);
        EXPECT_EQ(s.profit, want.profit);
        EXPECT_EQ(s.longest_losing_run, want.longest_losing_run);
        EXPECT_EQ(s.max_drawdown, want.max_drawdown);
        EXPECT_EQ(s.judged_profit, want.judged_profit);
        EXPECT_EQ(s.with_clv_raw, want.with_clv_raw);
        EXPECT_EQ(s.with_clv_fair, want.with_clv_fair);
        // A zero divisor gives an empty value, which ExpectClose then demands of the library's
        // score as well.
        const auto ratio = [](double n, double d) { return d == 0 ? std::optional<double>() : n / d; };
        ExpectClose(s.roi, ratio(static_cast<double>(want.profit), static_cast<double>(want.stake)), "roi");
        ExpectClose(s.strike_rate, ratio(static_cast<double>(winners), static_cast<double>(want.settled)), "strike rate");
        ExpectClose(s.average_price, ratio(price_sum, static_cast<double>(want.bets)), "average price");
        ExpectClose(s.clv_raw, ratio(raw_sum, static_cast<double>(want.with_clv_raw)), "clv raw");
        ExpectClose(s.clv_fair, ratio(fair_sum, static_cast<double>(want.with_clv_fair)), "clv fair");
        ExpectClose(s.clv_raw_weighted, ratio(raw_weighted, static_cast<double>(raw_stake)), "clv raw by stake");
        ExpectClose(s.clv_fair_weighted, ratio(fair_weighted, static_cast<double>(fair_stake)), "clv fair by stake");
        EXPECT_NEAR(s.expected_profit, want.expected_profit, 1e-9 * std::max(1.0, std::fabs(want.expected_profit)));
    }
}

} // namespace
} // namespace kestrane::test
