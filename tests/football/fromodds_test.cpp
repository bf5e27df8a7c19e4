// Expected goals from prices: the solved grid gives back the book's fair
// probabilities (checked through the markets of the grid, not the solver's
// own sums), by every margin method, with and without a totals line.

#include "tests/support/case_name.h"
#include "tests/support/margin_methods.h"

#include "odds/football/fromodds.h"
#include "odds/margin/fairodds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrane::football {
namespace {

using test::PrintTo;

// Without a totals line rho is used as given and the two expected goals are solved for. A totals
// line adds a third condition, and rho becomes the third unknown.
FromOddsInput Book(double home, double draw, double away, MarginMethod method = MarginMethod::Basic,
                   std::optional<TotalsPrices> total = std::nullopt, double rho = 0)
{
    return {home, draw, away, method, total, rho};
}

// The totals line is counted in quarter goals: 10 is 2.5, 9 is 2.25 and 12 is 3.
struct BookRow {
    const char* label;
    double home, draw, away;
    std::optional<TotalsPrices> total;
    double rho;
};

class FromBook : public testing::TestWithParam<BookRow> {};

TEST_P(FromBook, ReproducesTheFairBookByEveryMethod)
{
    const BookRow& row = GetParam();
    for (MarginMethod method : test::kAllMarginMethods) {
        SCOPED_TRACE(std::string(MarginMethodName(method)));
        const Result<FromOddsResult> r = ExpectedGoalsFromOdds({row.home, row.draw, row.away, method, row.total, row.rho});
        ASSERT_TRUE(r.ok()) << r.error().message;
        const FairBook fair = FairOdds(method, std::vector<double>{row.home, row.draw, row.away});
        // Exact, since the target should be the very figure FairOdds gives for the same three
        // prices; the solved figures below are only near it.
        EXPECT_EQ(r->target_home, fair.probabilities[0]);
        EXPECT_LT(r->largest_miss, 1e-12);
        const Markets m = *MarketsFor({r->home_goals, r->away_goals, r->rho});
        EXPECT_NEAR(m.home.probability, fair.probabilities[0], 1e-12);
        EXPECT_NEAR(m.draw.probability, fair.probabilities[1], 1e-12);
        EXPECT_NEAR(m.away.probability, fair.probabilities[2], 1e-12);
        if (row.total) {
            const FairBook totals = FairOdds(method, std::vector<double>{row.total->over, row.total->under});
            // The totals go up a quarter goal at a time from kFirstTotalQuarters, so the distance
            // from there is the index. The assert confirms that the entry is the line asked for.
            const LineOdds& over = m.totals[static_cast<std::size_t>(row.total->line_quarters - kFirstTotalQuarters)].over;
            ASSERT_EQ(over.line_quarters, row.total->line_quarters);
            // On a line of 3 a match with three goals returns the stake, so the plain chance of
            // over is not what a two-way price states. The inverse of the fair odds is, and it
            // compares with the book's share.
            EXPECT_NEAR(1 / over.fair_odds, totals.probabilities[0], 1e-12);
            EXPECT_NEAR(*r->model_over, totals.probabilities[0], 1e-12);
        } else {
            EXPECT_EQ(r->rho, row.rho);
            EXPECT_FALSE(r->model_over);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Books, FromBook, testing::Values(
    BookRow{"home favourite", 2.10, 3.40, 3.60, std::nullopt, 0},
    BookRow{"home favourite rho fixed", 2.10, 3.40, 3.60, std::nullopt, -0.1},
    BookRow{"heavy favourite", 1.20, 7.0, 15.0, std::nullopt, 0},
    BookRow{"away favourite", 5.5, 4.1, 1.62, std::nullopt, 0},
    BookRow{"a draw-heavy book", 4.0, 2.6, 4.0, std::nullopt, 0},
    BookRow{"with over under 2.5", 2.10, 3.40, 3.60, TotalsPrices{10, 1.95, 1.95}, 0},
    BookRow{"with over under 2.25", 2.10, 3.40, 3.60, TotalsPrices{9, 1.80, 2.05}, 0},
    BookRow{"with over under 3", 1.62, 4.1, 5.5, TotalsPrices{12, 2.02, 1.86}, 0}),
    test::LabelName());

// Equal prices on both sides give equal expected goals.
TEST(FromOdds, EqualSidesEqualGoals)
{
    const FromOddsResult r = *ExpectedGoalsFromOdds(Book(2.9, 3.2, 2.9));
    EXPECT_NEAR(r.home_goals, r.away_goals, 1e-12);
}

TEST(FromOdds, DocumentedExample)
{
    // The same book as the first row above, with the defaults of Book: the Basic method, no totals
    // line and rho 0. Another default would move these figures.
    const FromOddsResult r = *ExpectedGoalsFromOdds(Book(2.10, 3.40, 3.60));
    EXPECT_NEAR(r.home_goals, 1.3161335729088639, 1e-12);
    EXPECT_NEAR(r.away_goals, 0.93391666299635867, 1e-12);
}

// Every match of the 2020-21 season's first half with the sharpest
// bookmaker's closing 1X2 and over/under 2.5 prices (football-data's PSC*
// and PC>2.5, PC<2.5 columns): with rho solved for, the grid meets all four
// fair probabilities, and the miss it reports is the grid's own.
TEST(FromOdds, RealClosingBooks)
{
    std::ifstream in(std::string(KESTRANE_FOOTBALL_DATA) + "/football-data-england-premier-2020-21-part.csv");
    std::string line;
    // Takes the header off the stream, so the loop below starts at the first match.
    std::getline(in, line);
    const auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream cells_in(text);
        // An empty cell between two commas is kept as an empty string; dropping it would shift the
        // later cells away from their header names.
        for (std::string cell; std::getline(cells_in, cell, ',');)
            cells.push_back(cell);
        return cells;
    };
    const std::vector<std::string> header = split(line);
    // A name that is not in the header gives header.size(), an index past the last cell.
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t h = column("PSCH"), d = column("PSCD"), a = column("PSCA"), over = column("PC>2.5"),
                      under = column("PC<2.5");
    ASSERT_LT(under, header.size());
    int books = 0, met = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = split(line);
        // std::stod throws on an empty cell, so every row of the file needs all five prices.
        const FromOddsInput input = Book(std::stod(cells[h]), std::stod(cells[d]), std::stod(cells[a]),
                                         MarginMethod::Shin,
                                         TotalsPrices{10, std::stod(cells[over]), std::stod(cells[under])});
        const Result<FromOddsResult> r = ExpectedGoalsFromOdds(input);
        ASSERT_TRUE(r.ok()) << line << ": " << r.error().message;
        ++books;
        // Adds 1 for each book whose largest miss is below 1e-9; compared with the number of books
        // at the end.
        met += r->largest_miss < 1e-9;
        const Markets m = *MarketsFor({r->home_goals, r->away_goals, r->rho});
        EXPECT_NEAR(m.home.probability, r->model_home, 1e-12) << line;
        // Works out the largest of the four misses again from the markets of the grid, and expects
        // the solver to have reported the same number, whether or not the book was met.
        EXPECT_NEAR(std::max({std::fabs(m.home.probability - r->target_home),
                              std::fabs(m.draw.probability - r->target_draw),
                              std::fabs(m.away.probability - r->target_away),
                              std::fabs(1 / m.totals[8].over.fair_odds - *r->target_over)}),
                    r->largest_miss, 1e-12)
            << line;
    }
    // Pins the number of rows read: a file with nothing after its header would pass the next line
    // as 0 == 0.
    EXPECT_EQ(books, 184);
    EXPECT_EQ(met, books) << "every real book is met: three unknowns, three independent probabilities";
}

struct RefusedRow {
    const char* label;
    FromOddsInput input;
    const char* message;
};

class RefusedBook : public testing::TestWithParam<RefusedRow> {};

// The whole message is compared, so a row also fixes which price is blamed and how the number is
// printed.
TEST_P(RefusedBook, SaysWhy)
{
    const Result<FromOddsResult> r = ExpectedGoalsFromOdds(GetParam().input);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrorKind::Input);
    EXPECT_EQ(r.error().message, GetParam().message);
}

// The additive row works out as follows: 1/1.1 + 1/5 + 1/100 = 1.1191, and a third of the excess
// is 0.0397, more than the 0.01 of the third outcome. NAN is refused too, although every ordered
// comparison with it is false.
INSTANTIATE_TEST_SUITE_P(Books, RefusedBook, testing::Values(
    RefusedRow{"home price 1", Book(1.0, 3.4, 3.6), "home price 1 must be above 1 and finite"},
    RefusedRow{"away price not a number", Book(2.0, 3.4, NAN), "away price nan must be above 1 and finite"},
    RefusedRow{"the margin method refuses",
               Book(1.1, 5, 100, MarginMethod::Additive), "home, draw and away prices: outcome 3 would get a probability of 0 or below"},
    RefusedRow{"under price below 1", Book(2.1, 3.4, 3.6, MarginMethod::Basic, TotalsPrices{10, 1.9, 0.9}),
               "under price 0.9 must be above 1 and finite"},
    RefusedRow{"totals line too high", Book(2.1, 3.4, 3.6, MarginMethod::Basic, TotalsPrices{40, 1.9, 1.9}),
               "totals line 10 must be from 0.25 to 8.5"},
    RefusedRow{"rho out of range", Book(2.1, 3.4, 3.6, MarginMethod::Basic, std::nullopt, 1.5),
               "rho 1.5 must be from -1 to 1"}),
    test::LabelName());

} // namespace
} // namespace kestrane::football
