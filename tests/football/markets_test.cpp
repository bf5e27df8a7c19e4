// Markets from the grid: each against a plain sum over the grid's cells,
// the Poisson model's closed forms at rho 0, the symmetry of equal sides,
// and the fair price of a line making the bet's expectation zero.

#include "tests/football/plainline.h"
#include "tests/support/case_name.h"

#include "odds/football/markets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kestrane::football {
namespace {

using test::PrintTo;

// Prices a match from expected goals and a rho, then works out the same probabilities a second way
// and compares the two. The parameterized test takes the grid that MarketsFor returns and sums its
// cells with a predicate for each market, so it checks the step from grid to price and not the
// grid itself. The closed-form and equal-sides tests need no grid sum and so also catch a wrong
// grid. The last tests feed hand-made probabilities to the line pricing and check that a refused
// input comes back as an error.
constexpr double kClose = 1e-15; // the grid's sums are carried in extended precision

// The probability of the cells where `holds`.
double Plain(const ScoreGrid& grid, const std::function<bool(int, int)>& holds)
{
    // Summing in long double and rounding once on return keeps the reference's own error below
    // kClose where long double is wider than double.
    long double p = 0;
    for (int i = 0; i < grid.size; ++i)
        for (int j = 0; j < grid.size; ++j)
            if (holds(i, j))
                p += grid.at(i, j);
    return static_cast<double>(p);
}

// The five outcomes of a line, each cell settled on its margin at the line
// (over a total is settled on the total at minus the line it shows).
void ExpectLine(const ScoreGrid& grid, const LineOdds& odds, int shown_quarters, int line_quarters,
                const std::function<int(int, int)>& margin, const char* what)
{
    // Adds the market and its line in goals to a failure in this scope: 9 quarters prints as
    // 2.250000.
    SCOPED_TRACE(std::string(what) + " " + std::to_string(shown_quarters / 4.0));
    EXPECT_EQ(odds.line_quarters, shown_quarters);
    // Settles each cell by the two-half-stakes rule and sums those that end in the asked outcome.
    // The line used here is line_quarters, not the shown one: over 2.5 shows 10 but settles at
    // -10, so three goals give 4 * 3 - 10 = 2, a win.
    const auto p = [&](LineOutcome o) {
        return Plain(grid, [&](int i, int j) { return test::PlainOutcome(margin(i, j), line_quarters) == o; });
    };
    EXPECT_NEAR(odds.won, p(LineOutcome::Won), kClose);
    EXPECT_NEAR(odds.half_won, p(LineOutcome::HalfWon), kClose);
    EXPECT_NEAR(odds.push, p(LineOutcome::Push), kClose);
    EXPECT_NEAR(odds.half_lost, p(LineOutcome::HalfLost), kClose);
    EXPECT_NEAR(odds.lost, p(LineOutcome::Lost), kClose);
    // The fair price makes the expectation zero: sum of P (return - 1) = 0.
    if (std::isfinite(odds.fair_odds)) {
        const double p_ = odds.fair_odds;
        // Expectation for a stake of 1. A half win earns the price on half the stake and a half
        // loss costs 0.5. With won 0.25, half won 0.5 and lost 0.25 at 1.5 this is 0.125 + 0.125 -
        // 0.25 = 0.
        const double expectation = odds.won * (p_ - 1) + odds.half_won * (p_ - 1) / 2 - odds.half_lost / 2 - odds.lost;
        // The tolerance grows with the price, because a rounding error in a long price is larger
        // in absolute terms.
        EXPECT_NEAR(expectation, 0, 1e-12 * p_);
    } else {
        // A price that is not finite is accepted where the chance of winning anything is
        // practically nil.
        EXPECT_LT(odds.won + odds.half_won, 1e-300);
    }
}

void ExpectPrice(const Price& price, double plain, const char* what)
{
    EXPECT_NEAR(price.probability, plain, kClose) << what;
    // Compared with the reported probability rather than the plain sum, so a last-digit difference
    // in the sum does not count against the odds too.
    EXPECT_DOUBLE_EQ(price.fair_odds, 1 / price.probability) << what;
}

struct MarketRow {
    const char* label;
    GridInput input;
};

class EveryMarket : public testing::TestWithParam<MarketRow> {};

TEST_P(EveryMarket, EqualsAPlainSumOverTheGrid)
{
    // The result is dereferenced unchecked, so each row must be an input that MarketsFor accepts.
    const Markets m = *MarketsFor(GetParam().input);
    const ScoreGrid& g = m.grid;
    ExpectPrice(m.home, Plain(g, [](int i, int j) { return i > j; }), "home");
    ExpectPrice(m.draw, Plain(g, [](int i, int j) { return i == j; }), "draw");
    ExpectPrice(m.away, Plain(g, [](int i, int j) { return i < j; }), "away");
    ExpectPrice(m.home_or_draw, Plain(g, [](int i, int j) { return i >= j; }), "1X");
    ExpectPrice(m.home_or_away, Plain(g, [](int i, int j) { return i != j; }), "12");
    ExpectPrice(m.draw_or_away, Plain(g, [](int i, int j) { return i <= j; }), "X2");
    // Draw no bet returns the stake on a draw, so its probability is taken among the decided
    // matches alone.
    const double decided = Plain(g, [](int i, int j) { return i != j; });
    ExpectPrice(m.draw_no_bet_home, Plain(g, [](int i, int j) { return i > j; }) / decided, "dnb home");
    ExpectPrice(m.draw_no_bet_away, Plain(g, [](int i, int j) { return i < j; }) / decided, "dnb away");
    ExpectPrice(m.btts_yes, Plain(g, [](int i, int j) { return i > 0 && j > 0; }), "btts yes");
    ExpectPrice(m.btts_no, Plain(g, [](int i, int j) { return i == 0 || j == 0; }), "btts no");
    ExpectPrice(m.home_clean_sheet, Plain(g, [](int, int j) { return j == 0; }), "home clean sheet");
    ExpectPrice(m.away_clean_sheet, Plain(g, [](int i, int) { return i == 0; }), "away clean sheet");
    // The winner must score: 0-0 is a clean sheet for both sides but a win to nil for neither.
    ExpectPrice(m.home_win_to_nil, Plain(g, [](int i, int j) { return i > 0 && j == 0; }), "home win to nil");
    ExpectPrice(m.away_win_to_nil, Plain(g, [](int i, int j) { return i == 0 && j > 0; }), "away win to nil");
    ExpectPrice(m.odd_total, Plain(g, [](int i, int j) { return (i + j) % 2 == 1; }), "odd");
    ExpectPrice(m.even_total, Plain(g, [](int i, int j) { return (i + j) % 2 == 0; }), "even");

    ASSERT_EQ(m.totals.size(), 33u);
    for (std::size_t k = 0; k < m.totals.size(); ++k) {
        // Lines run in steps of a quarter goal from 2 (0.5 goals) to 34 (8.5 goals).
        const int line = 2 + static_cast<int>(k);
        ExpectLine(g, m.totals[k].over, line, -line, [](int i, int j) { return i + j; }, "over");
        // Under negates the total and keeps the line's sign: two goals at under 2.5 give 4 * -2 +
        // 10 = 2, a win.
        ExpectLine(g, m.totals[k].under, line, line, [](int i, int j) { return -(i + j); }, "under");
    }
    ASSERT_EQ(m.asian.size(), 33u);
    for (std::size_t k = 0; k < m.asian.size(); ++k) {
        // From -16 to 16 quarters, which is -4 to +4 goals, with the level line at index 16.
        const int line = -16 + static_cast<int>(k);
        ExpectLine(g, m.asian[k].home, line, line, [](int i, int j) { return i - j; }, "asian home");
        // The two sides of an entry carry opposite lines: home -0.25 faces away +0.25.
        ExpectLine(g, m.asian[k].away, -line, -line, [](int i, int j) { return j - i; }, "asian away");
    }
    ASSERT_EQ(m.home_totals.size(), 6u);
    ASSERT_EQ(m.away_totals.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const int goals = static_cast<int>(k); // over k + 0.5
        EXPECT_EQ(m.home_totals[k].over.line_quarters, 4 * goals + 2);
        EXPECT_NEAR(m.home_totals[k].over.won, Plain(g, [&](int i, int) { return i > goals; }), kClose);
        EXPECT_NEAR(m.home_totals[k].under.won, Plain(g, [&](int i, int) { return i <= goals; }), kClose);
        EXPECT_NEAR(m.away_totals[k].over.won, Plain(g, [&](int, int j) { return j > goals; }), kClose);
        EXPECT_NEAR(m.away_totals[k].under.won, Plain(g, [&](int, int j) { return j <= goals; }), kClose);
        // Exactly 0, without a tolerance: a half-goal line never equals a whole number of goals,
        // so no cell can push or split.
        EXPECT_EQ(m.home_totals[k].over.push + m.home_totals[k].over.half_won + m.home_totals[k].over.half_lost, 0);
    }
    ASSERT_EQ(m.margins.size(), 9u);
    for (const MarginPrice& mp : m.margins) {
        const double plain = Plain(g, [&](int i, int j) {
            // An open-ended entry extends away from zero: -4 covers away wins by four or more, +4
            // the same for home. The others match one exact margin.
            return mp.or_more ? (mp.margin > 0 ? i - j >= mp.margin : i - j <= mp.margin) : i - j == mp.margin;
        });
        ExpectPrice(mp.price, plain, "margin");
        EXPECT_EQ(mp.or_more, std::abs(mp.margin) == 4);
    }
}

// The upper bound row uses rho = 1 / (1.5 * 1.2) = 1 / 1.8, the largest value accepted for those
// goals. The last two rows put the weight far out in the grid and almost wholly on 0-0.
INSTANTIATE_TEST_SUITE_P(Grids, EveryMarket, testing::Values(
    MarketRow{"poisson 1.5 and 1.2", {1.5, 1.2, 0}},
    MarketRow{"dixon coles rho -0.13", {1.6, 1.1, -0.13}},
    MarketRow{"rho positive", {0.9, 1.3, 0.3}},
    MarketRow{"rho at its upper bound", {1.5, 1.2, 1 / 1.8}},
    MarketRow{"a goal fest", {4.2, 3.9, 0}},
    MarketRow{"hardly a goal", {0.05, 0.04, 0}}),
    test::LabelName());

// Skellam's distribution of the margin and the Poisson total: the closed forms of rho 0.
TEST(PoissonMarkets, EqualTheClosedForms)
{
    const double l = 1.7, m = 1.05;
    const Markets k = *MarketsFor({l, m, 0});
    const auto skellam = [&](int d) {
        // The Bessel function takes a non-negative order, and for whole d the orders d and -d give
        // the same value, hence the abs. Dividing by 2.0 keeps the half powers of odd margins.
        return std::exp(-(l + m)) * std::pow(l / m, d / 2.0) * std::cyl_bessel_i(std::abs(d), 2 * std::sqrt(l * m));
    };
    EXPECT_NEAR(k.draw.probability, skellam(0), 1e-14);
    double home = 0;
    // Margins of 40 and more are far too unlikely at these means to show at 1e-14.
    for (int d = 1; d < 40; ++d)
        home += skellam(d);
    EXPECT_NEAR(k.home.probability, home, 1e-14);
    EXPECT_NEAR(k.margins[5].price.probability, skellam(1), 1e-14);
    // At rho 0 the two scores are independent, so the chances that each side scores multiply.
    EXPECT_NEAR(k.btts_yes.probability, (1 - std::exp(-l)) * (1 - std::exp(-m)), 1e-15);
    const double t = l + m;
    // The total is Poisson with mean 2.75: the chance of 0, 1 or 2 goals is exp(-2.75) * 7.53125,
    // about 0.4815, which makes over 2.5 worth about 1.93.
    const double up_to_2 = std::exp(-t) * (1 + t + t * t / 2);
    EXPECT_NEAR(k.totals[8].under.won, up_to_2, 1e-15); // under 2.5
    EXPECT_EQ(k.totals[8].over.line_quarters, 10);
    EXPECT_NEAR(k.totals[8].over.fair_odds, 1 / (1 - up_to_2), 1e-13);
    // Over 2 pushes on exactly two goals.
    EXPECT_NEAR(k.totals[6].over.push, std::exp(-t) * t * t / 2, 1e-15);
    // The even terms of a Poisson distribution sum to exp(-t) * cosh(t), which is this expression.
    EXPECT_NEAR(k.even_total.probability, (1 + std::exp(-2 * t)) / 2, 1e-15);
    EXPECT_NEAR(k.home_win_to_nil.probability, (1 - std::exp(-l)) * std::exp(-m), 1e-15);
}

// Equal sides give home what they give away, line for line.
TEST(EqualSides, PriceHomeAsAway)
{
    // The rho is not 0 here, so the low-score correction has to be symmetric as well.
    const Markets k = *MarketsFor({1.35, 1.35, -0.08});
    EXPECT_NEAR(k.home.probability, k.away.probability, 1e-16);
    EXPECT_NEAR(k.draw_no_bet_home.probability, 0.5, 1e-16);
    // Home at a line is away at the same line, which is the entry of minus it.
    for (std::size_t i = 0; i < k.asian.size(); ++i) {
        const LineOdds& home = k.asian[i].home;
        // The mirrored index pairs equal lines: home at index 0 is -16, and away at index 32 is
        // also -16.
        const LineOdds& away = k.asian[k.asian.size() - 1 - i].away;
        ASSERT_EQ(home.line_quarters, away.line_quarters);
        EXPECT_NEAR(home.won, away.won, 1e-16);
        EXPECT_NEAR(home.half_lost, away.half_lost, 1e-16);
        EXPECT_NEAR(home.fair_odds, away.fair_odds, 1e-13 * home.fair_odds);
    }
    EXPECT_NEAR(k.asian[16].home.fair_odds, 2, 1e-14); // level: draw no bet at evens
}

// The five probabilities stand in the argument order of FairLineOdds and add up to 1 in each row.
struct FairRow {
    const char* label;
    double won, half_won, push, half_lost, lost, fair;
};
class FairLine : public testing::TestWithParam<FairRow> {};
TEST_P(FairLine, MakesTheExpectationZero)
{
    const FairRow& r = GetParam();
    // This comparison treats two infinities as equal, which the row that cannot win relies on.
    EXPECT_DOUBLE_EQ(FairLineOdds(r.won, r.half_won, r.push, r.half_lost, r.lost), r.fair);
}
// The fair price is 1 + (lost + half_lost / 2) / (won + half_won / 2). The half lost row gives 1 +
// 0.25 / 0.5 = 1.5. The row that cannot win is all pushes, and its price is still infinite.
INSTANTIATE_TEST_SUITE_P(Lines, FairLine, testing::Values(
    FairRow{"even money", 0.5, 0, 0, 0, 0.5, 2},
    FairRow{"pushes return the stake", 0.4, 0, 0.2, 0, 0.4, 2},
    FairRow{"half won at 3 returns 2", 0, 0.5, 0, 0, 0.5, 3},
    FairRow{"half lost", 0.5, 0, 0, 0.5, 0, 1.5},
    FairRow{"cannot win", 0, 0, 1, 0, 0, INFINITY},
    FairRow{"cannot lose", 0.7, 0.1, 0.2, 0, 0, 1}),
    test::LabelName());

TEST(PriceLine, DocumentedExamples)
{
    // The probabilities belong to margins -1, 0 and 1, the second argument being the lowest
    // margin. At +0.25 a draw voids one half and wins the other, so its 0.5 is half won.
    const LineOdds plus_quarter = PriceLine({0.25, 0.5, 0.25}, -1, 1);
    EXPECT_EQ(plus_quarter.won, 0.25);
    EXPECT_EQ(plus_quarter.half_won, 0.5);
    EXPECT_EQ(plus_quarter.lost, 0.25);
    EXPECT_DOUBLE_EQ(plus_quarter.fair_odds, 1.5);
    // At -0.75 a win by one is void at -1 and won at -0.5. The price solves 0.25 * (p - 1) / 2 =
    // 0.75, so p = 7.
    const LineOdds minus_three_quarters = PriceLine({0.25, 0.5, 0.25}, -1, -3);
    EXPECT_EQ(minus_three_quarters.half_won, 0.25);
    EXPECT_EQ(minus_three_quarters.lost, 0.75);
    EXPECT_DOUBLE_EQ(minus_three_quarters.fair_odds, 7);
}

TEST(MarketsFor, RefusesTheGridsInput)
{
    // For these goals rho may reach 1 / 1.8, about 0.556, so 0.9 is refused and the error carries
    // the accepted range.
    const Result<Markets> m = MarketsFor({1.5, 1.2, 0.9});
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.error().message,
              "rho 0.9 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and 1.2");
}

} // namespace
} // namespace kestrane::football
