// The score grid: its sums, its size, the Dixon-Coles factors, the bounds of
// rho and the refused inputs.

#include "tests/support/case_name.h"

#include "odds/football/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace kestrane::football {
namespace {

using test::PrintTo;

// Worked out in logs, so that neither the power nor the factorial can overflow at a high k. The
// rate must be above 0: log(0) times a k of 0 is not a number.
double Pois(int k, double rate) { return std::exp(k * std::log(rate) - rate - std::lgamma(k + 1.0)); }

struct GridRow {
    const char* label;
    GridInput input;
};

class GridOf : public testing::TestWithParam<GridRow> {};

// The cells sum to 1, the square leaves out less than 1e-15 of the Poisson
// mass, and one row and column fewer would leave out more.
TEST_P(GridOf, SumsToOneAndIsTheSmallestSquare)
{
    const GridInput& in = GetParam().input;
    const Result<ScoreGrid> grid = MakeScoreGrid(in);
    ASSERT_TRUE(grid.ok()) << grid.error().message;
    ASSERT_EQ(grid->cells.size(), static_cast<std::size_t>(grid->size * grid->size));
    // The type of the start value is the type of the sum: 0.0L adds in long double, while a plain
    // 0 would cut each cell to an integer.
    EXPECT_NEAR(std::accumulate(grid->cells.begin(), grid->cells.end(), 0.0L), 1, 1e-15);
    EXPECT_LT(grid->left_out, kGridTail);
    EXPECT_GE(grid->left_out, 0);
    long double home = 0, away = 0;
    // Stops one goal short of the grid: for a size of 20 it adds k = 0 to 18, the square of size
    // 19, whose mass is home * away.
    for (int k = 0; k + 1 < grid->size; ++k) {
        home += Pois(k, in.home_goals);
        away += Pois(k, in.away_goals);
    }
    // The four scores that tau changes need a size of 2 however small the tail is, so at that size
    // there is no smaller square to compare with.
    if (grid->size > 2) {
        EXPECT_GE(1 - home * away, kGridTail * 0.999) << "a smaller square would do";
    }
}

// Away from the four low scores each cell is the product of the two Poisson
// probabilities; there tau scales it, all over the same sum.
TEST_P(GridOf, CellsAreTauTimesPoisson)
{
    const GridInput& in = GetParam().input;
    const ScoreGrid grid = *MakeScoreGrid(in);
    const double l = in.home_goals, m = in.away_goals, r = in.rho;
    // The Poisson mass inside the square. Tau does not change it: over the four low scores its
    // changes are -lmr, +lmr, +lmr and -lmr times the same factor, and they cancel.
    const double sum = 1 - grid.left_out;
    for (int i = 0; i < grid.size; ++i)
        for (int j = 0; j < grid.size; ++j) {
            double tau = 1;
            if (i == 0 && j == 0) tau = 1 - l * m * r;
            if (i == 0 && j == 1) tau = 1 + l * r;
            if (i == 1 && j == 0) tau = 1 + m * r;
            if (i == 1 && j == 1) tau = 1 - r;
            const double poisson = Pois(i, l) * Pois(j, m) / sum;
            ASSERT_GE(grid.at(i, j), 0) << i << "-" << j;
            // The tolerance is relative to the Poisson cell, so the tiny cells far out are checked
            // as closely as the large ones.
            ASSERT_NEAR(grid.at(i, j), tau * poisson, 1e-12 * poisson) << i << "-" << j;
        }
}

// The two rows at the bounds of rho bring one tau down to 0, at 0-0 for the upper bound and at 0-1
// for the lower, which tests that no cell falls below 0 there.
INSTANTIATE_TEST_SUITE_P(Inputs, GridOf, testing::Values(
    GridRow{"poisson 1.5 and 1.2", {1.5, 1.2, 0}},
    GridRow{"dixon coles 1.5 1.2 rho -0.1", {1.5, 1.2, -0.1}},
    GridRow{"equal sides rho 0.1", {1.0, 1.0, 0.1}},
    GridRow{"rho at its upper bound", {1.5, 1.2, 1 / (1.5 * 1.2)}},
    GridRow{"rho at its lower bound", {1.5, 1.2, -1 / 1.5}},
    GridRow{"tiny expected goals", {0.01, 0.02, 0}},
    GridRow{"the most expected goals", {20, 20, 0}},
    GridRow{"lopsided", {4.5, 0.3, 0.2}}),
    test::LabelName());

TEST(ScoreGrid, SizeOfTheDocumentedExample)
{
    const ScoreGrid grid = *MakeScoreGrid({1.5, 1.2, 0});
    EXPECT_EQ(grid.size, 20);
    // At 0-0 only exp(-1.5 - 1.2) = 0.0672 is left, and 3e-17 is about two steps of a double of
    // that size.
    EXPECT_NEAR(grid.at(0, 0), std::exp(-2.7), 3e-17);
}

TEST(RhoBounds, AreWhereATauReachesZero)
{
    // The lower bound is the tighter of -1/1.5 and -1/1.2, the upper the smaller of 1/(1.5 * 1.2)
    // and 1. For 0.5 and 0.5 the product alone would allow 4, but tau at 1-1 is 1 - rho and caps
    // it at 1.
    const RhoBounds b = RhoBoundsFor(1.5, 1.2);
    EXPECT_DOUBLE_EQ(b.low, -1 / 1.5);
    EXPECT_DOUBLE_EQ(b.high, 1 / 1.8);
    const RhoBounds small = RhoBoundsFor(0.5, 0.5);
    EXPECT_EQ(small.low, -2);
    EXPECT_EQ(small.high, 1);
}

struct RefusedRow {
    const char* label;
    GridInput input;
    const char* message;
};

class RefusedGrid : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedGrid, SaysWhy)
{
    const Result<ScoreGrid> grid = MakeScoreGrid(GetParam().input);
    ASSERT_FALSE(grid.ok());
    EXPECT_EQ(grid.error().kind, ErrorKind::Input);
    EXPECT_EQ(grid.error().message, GetParam().message);
}

// The limits themselves are allowed: the grids above accept 20 expected goals and a rho on either
// bound.
INSTANTIATE_TEST_SUITE_P(Inputs, RefusedGrid, testing::Values(
    RefusedRow{"rho above its bound", {1.5, 1.2, 0.7},
               "rho 0.7 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and 1.2"},
    RefusedRow{"rho below its bound", {1.5, 1.2, -0.9},
               "rho -0.9 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and 1.2"},
    RefusedRow{"rho not a number", {1.5, 1.2, NAN},
               "rho nan is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and 1.2"},
    RefusedRow{"home expected goals zero", {0, 1.2, 0}, "home expected goals 0 must be above 0 and at most 20"},
    RefusedRow{"away expected goals negative", {1, -1, 0}, "away expected goals -1 must be above 0 and at most 20"},
    RefusedRow{"away expected goals too many", {1, 20.5, 0}, "away expected goals 20.5 must be above 0 and at most 20"},
    RefusedRow{"home expected goals infinite", {INFINITY, 1, 0}, "home expected goals inf must be above 0 and at most 20"}),
    test::LabelName());

} // namespace
} // namespace kestrane::football
