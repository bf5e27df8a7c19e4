// A realistic ledger: a bet on every match of the 2020-21 English top
// division up to January, at the price when the bet could be placed, the
// home win, the draw and the away win in turn, with the bookmaker's closing
// book as the closing prices. `ledger import` and `ledger stats --json` must
// agree with an exact model written here: money in whole cents, closing line
// value in GMP rationals, each turned into a double only at the end.

#include "tests/cli/run_calc.h"
#include "tests/support/tempfolder.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace kestrane::test {
namespace {

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// "4.33" -> 433/100 exactly.
mpq_class Exact(const std::string& decimal)
{
    const std::size_t point = decimal.find('.');
    std::string digits = decimal;
    std::size_t places = 0;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        places = decimal.size() - point - 1;
    }
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    mpq_class value(mpz_class(digits), scale);
    value.canonicalize();
    return value;
}

// A price as EU odds in the house notation: a whole number without a mark
// reads as US odds, so football-data's "6" is written "6.0".
std::string Eu(const std::string& price)
{
    return price.find('.') == std::string::npos ? price + ".0" : price;
}

struct Match {
    std::string placed;
    std::string price;
    std::vector<std::string> closing;
    int outcome;
    bool won;
    long stake_cents;
};

TEST(LedgerFootball, SeasonOfRealPricesAgreesWithAnExactModel)
{
    std::ifstream data(KESTRANE_FOOTBALL_CSV);
    ASSERT_TRUE(data) << KESTRANE_FOOTBALL_CSV;
    std::string line;
    std::getline(data, line);
    const std::vector<std::string> header = Cells(line);
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < header.size(); ++i)
        at[header[i]] = i;

    std::vector<Match> matches;
    std::string sheet = "date,event,market,selection,bookmaker,sport,stake,odds,result,closing,outcome\n";
    const char* const sides[] = {"H", "D", "A"};
    while (std::getline(data, line)) {
        const std::vector<std::string> c = Cells(line);
        const int outcome = static_cast<int>(matches.size() % 3) + 1;
        const std::string side = sides[outcome - 1];
        const std::string& date = c[at["Date"]]; // dd/mm/yyyy
        Match m;
        m.placed = date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2) + " " + c[at["Time"]];
        m.price = Eu(c[at["B365" + side]]);
        m.closing = {Eu(c[at["B365CH"]]), Eu(c[at["B365CD"]]), Eu(c[at["B365CA"]])};
        m.outcome = outcome;
        m.won = c[at["FTR"]] == side;
        m.stake_cents = 1000 + static_cast<long>(matches.size() % 5) * 550;
        sheet += m.placed + "," + c[at["HomeTeam"]] + " v " + c[at["AwayTeam"]] + ",1X2," + side + ",B365,football,"
                 + std::to_string(m.stake_cents / 100) + "." + std::to_string(m.stake_cents % 100 / 10)
                 + std::to_string(m.stake_cents % 10) + "," + m.price + "," + (m.won ? "won" : "lost") + ","
                 + m.closing[0] + " " + m.closing[1] + " " + m.closing[2] + "," + std::to_string(outcome) + "\n";
        matches.push_back(m);
    }
    ASSERT_EQ(matches.size(), 184u);

    TempFolder folder;
    const std::string sheet_path = folder.File("season.csv");
    std::ofstream(sheet_path) << sheet;
    const std::string file = folder.File("ledger.sqlite");
    const CalcRun imported = RunCalc({"ledger", "--file", file, "import", sheet_path});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 184 bets\n");
    const CalcRun stats_run = RunCalc({"ledger", "--file", file, "stats", "--json"});
    ASSERT_EQ(stats_run.status, 0) << stats_run.err;
    const nlohmann::json stats = nlohmann::json::parse(stats_run.out);

    // The model, in the order placed (a stable sort keeps the file's order within a minute).
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.placed < b.placed; });
    mpz_class stake, returns, profit, peak, drawdown;
    long winners = 0, run = 0, longest = 0;
    mpq_class raw_sum, fair_sum, raw_weighted, fair_weighted, expected, prices;
    for (const Match& m : matches) {
        const mpq_class price = Exact(m.price);
        const mpz_class cents(m.stake_cents);
        mpz_class paid = 0;
        if (m.won) {
            const mpq_class exact = price * cents;
            paid = exact.get_num() / exact.get_den(); // rounded down
        }
        stake += cents;
        returns += paid;
        profit += paid - cents;
        winners += paid > cents;
        run = paid > cents ? 0 : run + 1;
        longest = std::max(longest, run);
        peak = std::max(peak, profit);
        drawdown = std::max(drawdown, mpz_class(peak - profit));
        const mpq_class closing = Exact(m.closing[m.outcome - 1]);
        mpq_class inverse_sum;
        for (const std::string& p : m.closing)
            inverse_sum += 1 / Exact(p);
        const mpq_class raw = price / closing - 1;
        const mpq_class fair = price * (1 / closing) / inverse_sum - 1;
        raw_sum += raw;
        fair_sum += fair;
        raw_weighted += raw * cents;
        fair_weighted += fair * cents;
        expected += fair * cents / 100;
        prices += price;
    }
    const auto money = [](const mpz_class& cents) {
        const mpz_class magnitude = abs(cents);
        std::string digits = mpz_class(magnitude / 100).get_str() + "." + (magnitude % 100 < 10 ? "0" : "")
                             + mpz_class(magnitude % 100).get_str();
        return (cents < 0 ? "-" : "") + digits;
    };
    const double n = static_cast<double>(matches.size());
    EXPECT_EQ(stats["bets"], 184);
    EXPECT_EQ(stats["settled"], 184);
    EXPECT_EQ(stats["stake"], money(stake));
    EXPECT_EQ(stats["returns"], money(returns));
    EXPECT_EQ(stats["profit"], money(profit));
    EXPECT_EQ(stats["max_drawdown"], money(drawdown));
    EXPECT_EQ(stats["longest_losing_run"], longest);
    EXPECT_EQ(stats["judged_profit"], money(profit));
    EXPECT_NEAR(stats["roi"].get<double>(), mpq_class(mpq_class(profit) / stake).get_d(), 1e-15);
    EXPECT_NEAR(stats["strike_rate"].get<double>(), winners / n, 1e-15);
    EXPECT_NEAR(stats["average_price"].get<double>(), mpq_class(prices / 184).get_d(), 1e-12);
    EXPECT_NEAR(stats["clv_raw"].get<double>(), mpq_class(raw_sum / 184).get_d(), 1e-12);
    EXPECT_NEAR(stats["clv_fair"].get<double>(), mpq_class(fair_sum / 184).get_d(), 1e-12);
    EXPECT_NEAR(stats["clv_raw_weighted"].get<double>(), mpq_class(raw_weighted / stake).get_d(), 1e-12);
    EXPECT_NEAR(stats["clv_fair_weighted"].get<double>(), mpq_class(fair_weighted / stake).get_d(), 1e-12);
    EXPECT_NEAR(stats["expected_profit"].get<double>(), expected.get_d(), 1e-9);
    // The raw figure carries the closing book's margin in the bettor's favour.
    EXPECT_GT(stats["clv_raw"].get<double>(), stats["clv_fair"].get<double>());
}

} // namespace
} // namespace kestrane::test
