// Stakes for a budget, the Kelly stake, the Asian formats and the exact
// money helpers beneath them.

#include "tests/support/case_name.h"

#include "odds/asianodds.h"
#include "odds/budget.h"
#include "odds/cents.h"
#include "odds/fperror.h"
#include "odds/kelly.h"
#include "odds/nearestdouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kestrane {
namespace {

using test::ErrorText;
using test::LabelName;
using test::PrintTo;

// The examples written beside each function in the headers, as written there.
TEST(MoneyDocExamples, Cents)
{
    EXPECT_EQ(ParseCents("100", '.'), 10000);
    EXPECT_EQ(ParseCents("99,99", '.'), 9999);
    EXPECT_EQ(ParseCents("0.5", '.'), 50);
    EXPECT_EQ(ParseCents("1.230", '.'), 123);
    EXPECT_EQ(ParseCents("1.234", '.'), std::nullopt);
    EXPECT_EQ(ParseCents("-5", '.'), std::nullopt);
    EXPECT_EQ(ParseCents(".", '.'), std::nullopt);
    EXPECT_EQ(ParseCents("1e2", '.'), std::nullopt);
    EXPECT_EQ(CentsText(1230, '.'), "12.30");
    EXPECT_EQ(CentsText(-5, ','), "-0,05");
    EXPECT_EQ(CentsText(0, '.'), "0.00");
    EXPECT_EQ(MoneyText(49.995, '.'), "49.99");
    EXPECT_EQ(MoneyText(0.125, '.'), "0.12");
    EXPECT_EQ(MoneyText(-1.236, '.'), "-1.24");
    EXPECT_EQ(MoneyText(-0.004, '.'), "0.00");
    EXPECT_EQ(TwoDecimalText(50, '.'), "50.00");
    EXPECT_EQ(TwoDecimalText(1e20, '.'), "1E20");
    EXPECT_EQ(*ReadAmount("99.50", "the total", '.'), 9950);
    EXPECT_EQ(ReadAmount("1.234", "the total", '.').error(),
              (Error{ErrorKind::Input, "the total \"1.234\" is not an amount in whole cents"}));
    EXPECT_EQ(ParseCommission("5", '.'), 500);
    EXPECT_EQ(ParseCommission("2,5", '.'), 250);
    EXPECT_EQ(ParseCommission("20000", '.'), 1'000'000);
    EXPECT_EQ(ParseCommission("-1", '.'), std::nullopt);
    EXPECT_EQ(*ReadCommission("5", '.'), 500);
    EXPECT_EQ(*ReadCommission("2,5", '.'), 250);
    EXPECT_EQ(ReadCommission("-1", '.').error(),
              (Error{ErrorKind::Input, "the commission \"-1\" is not a per cent with at most two decimals"}));
}

TEST(MoneyDocExamples, NearestDouble)
{
    EXPECT_EQ(NearestDouble(1, 3), 0.33333333333333331);
    EXPECT_EQ(NearestDouble(49995, 1000), 49.994999999999997);
    EXPECT_EQ(NearestDouble(3, 8), 0.375);
    EXPECT_EQ(NearestDouble(0, 7), 0);
}

TEST(MoneyDocExamples, Budget)
{
    const std::vector<double> even{2.10, 2.10};
    BudgetSplit split = *SplitBudget(10000, 1, even);
    EXPECT_EQ(split.stakes, (std::vector<std::int64_t>{5000, 5000}));
    EXPECT_EQ(split.returns, (std::vector<double>{105, 105}));
    EXPECT_EQ(split.staked, 10000);
    EXPECT_EQ(split.min_profit, 5.0000000000000044);
    EXPECT_EQ(split.max_profit, 5.0000000000000044);

    const std::vector<double> three{2.5, 3.4, 3.0};
    split = *SplitBudget(10000, 1, three);
    EXPECT_EQ(split.stakes, (std::vector<std::int64_t>{3893, 2863, 3244}));
    EXPECT_EQ(split.returns, (std::vector<double>{97.325000000000003, 97.341999999999999, 97.319999999999993}));
    EXPECT_EQ(split.staked, 10000);

    const std::vector<double> two{1.5, 3.0};
    split = *SplitBudget(10000, 500, two);
    EXPECT_EQ(split.stakes, (std::vector<std::int64_t>{6500, 3500}));
    EXPECT_EQ(split.returns, (std::vector<double>{97.5, 105}));
    EXPECT_EQ(split.min_profit, -2.5);
    EXPECT_EQ(split.max_profit, 5);

    const std::vector<double> leftover{1.5, 3.0, 3.0};
    split = *SplitBudget(10000, 3000, leftover);
    EXPECT_EQ(split.stakes, (std::vector<std::int64_t>{3000, 3000, 3000}));
    EXPECT_EQ(split.returns, (std::vector<double>{45, 90, 90}));
    EXPECT_EQ(split.staked, 9000);

    const std::vector<double> pair{2, 2};
    EXPECT_EQ(SplitBudget(100, 500, pair).error(),
              (Error{ErrorKind::Budget, "the total does not cover one rounding unit on each outcome"}));
}

TEST(MoneyDocExamples, Kelly)
{
    KellyStake k = *Kelly(60, 2.0, 1, 1000);
    EXPECT_EQ(k.fraction, 0.2);
    EXPECT_EQ(k.stake, 200);
    k = *Kelly(60, 2.0, 0.5, 1000);
    EXPECT_EQ(k.fraction, 0.1);
    EXPECT_EQ(k.stake, 100);
    k = *Kelly(50, 2.0, 1, 1000);
    EXPECT_EQ(k.fraction, 0);
    EXPECT_EQ(k.stake, 0);
    k = *Kelly(25, 5.0, 1, 100);
    EXPECT_EQ(k.fraction, 0.0625);
    EXPECT_EQ(k.stake, 6.25);
    EXPECT_EQ(Kelly(60, 2.0, 1e308, 1000).error(), (Error{ErrorKind::Arithmetic, "Floating point overflow"}));
}

TEST(MoneyDocExamples, KellyInputs)
{
    EXPECT_EQ(*ReadPercent("60", "the probability", '.'), 60);
    EXPECT_EQ(ReadPercent("101", "the probability", '.').error(),
              (Error{ErrorKind::Input, "the probability \"101\" is not a per cent from 0 to 100"}));
    EXPECT_EQ(*ReadScale("0,5", "the fraction", '.'), 0.5);
    EXPECT_EQ(ReadScale("-1", "the fraction", '.').error(),
              (Error{ErrorKind::Input, "the fraction \"-1\" is not a number of 0 or more"}));
    EXPECT_EQ(*ReadBankroll("1000.50", "the bankroll", '.'), 1000.5);
    EXPECT_EQ(ReadBankroll("10.001", "the bankroll", '.').error(),
              (Error{ErrorKind::Input, "the bankroll \"10.001\" is not an amount in whole cents"}));
}

TEST(MoneyDocExamples, AsianOdds)
{
    AsianOdds a = AsianFromDecimal(1.5);
    EXPECT_EQ(a.hk, 0.5);
    EXPECT_EQ(a.malay, 0.5);
    EXPECT_EQ(a.indo, -2);
    EXPECT_EQ(a.implied, 66.666666666666671);
    a = AsianFromDecimal(2.0);
    EXPECT_EQ(a.hk, 1);
    EXPECT_EQ(a.malay, 1);
    EXPECT_EQ(a.indo, 1);
    EXPECT_EQ(a.implied, 50);
    a = AsianFromDecimal(3.0);
    EXPECT_EQ(a.hk, 2);
    EXPECT_EQ(a.malay, -0.5);
    EXPECT_EQ(a.indo, 2);
    EXPECT_EQ(a.implied, 33.333333333333336);
    EXPECT_EQ(AsianFormatNamed("malay"), AsianFormat::Malay);
    EXPECT_EQ(AsianFormatNamed("us"), std::nullopt);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::HongKong, 0.5), 1.5);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::Malay, -0.5), 3);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::Indonesian, -2), 1.5);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::Implied, 25), 4);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::Malay, 1.5), std::nullopt);
    EXPECT_EQ(DecimalFromAsian(AsianFormat::Indonesian, 0.5), std::nullopt);
}

// A text read as an amount and as a commission: the same reading, the
// commission held at 10000 % so that it fits an int and the sums still
// refuse it.
struct CentsRow {
    const char* label;
    const char* text;
    std::optional<std::int64_t> cents;
    std::optional<int> commission;
};

class ParseCentsTest : public testing::TestWithParam<CentsRow> {};

TEST_P(ParseCentsTest, ReadsWholeCentsOnly)
{
    EXPECT_EQ(ParseCents(GetParam().text, ';'), GetParam().cents);
}

TEST_P(ParseCentsTest, ReadsCommissionInHundredths)
{
    EXPECT_EQ(ParseCommission(GetParam().text, ';'), GetParam().commission);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseCentsTest,
    testing::Values(CentsRow{"whole", "7", 700, 700}, CentsRow{"leading mark", ".05", 5, 5},
                    CentsRow{"trailing mark", "3.", 300, 300}, CentsRow{"third separator", "2;5", 250, 250},
                    CentsRow{"zeros past cents", "1.5000", 150, 150},
                    CentsRow{"empty", "", std::nullopt, std::nullopt},
                    CentsRow{"two marks", "1.2.3", std::nullopt, std::nullopt},
                    CentsRow{"blank", " 1", std::nullopt, std::nullopt},
                    CentsRow{"plus sign", "+1", std::nullopt, std::nullopt},
                    CentsRow{"per cent sign", "5%", std::nullopt, std::nullopt},
                    CentsRow{"all of it", "100", 10000, 10000},
                    CentsRow{"commission cap", "10000", 1'000'000, 1'000'000},
                    CentsRow{"past commission cap", "10000.01", 1'000'001, 1'000'000},
                    CentsRow{"largest", "10000000000000.00", 1'000'000'000'000'000, 1'000'000},
                    CentsRow{"beyond largest", "10000000000000.01", std::nullopt, std::nullopt},
                    CentsRow{"twenty digits", "99999999999999999999", std::nullopt, std::nullopt}),
    LabelName());

struct AsianRow {
    const char* label;
    AsianFormat format;
    double value;
    double eu;
};

class AsianRoundTrip : public testing::TestWithParam<AsianRow> {};

// Each format read back gives the EU odds, and the EU odds give that value
// (prices whose Hong Kong odds are exact in binary, so both ways are exact).
TEST_P(AsianRoundTrip, BothWays)
{
    const AsianRow& row = GetParam();
    EXPECT_EQ(DecimalFromAsian(row.format, row.value), row.eu);
    const AsianOdds a = AsianFromDecimal(row.eu);
    const double shown[] = {a.hk, a.malay, a.indo, a.implied};
    EXPECT_EQ(shown[static_cast<int>(row.format)], row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, AsianRoundTrip,
    testing::Values(AsianRow{"hk 0.75", AsianFormat::HongKong, 0.75, 1.75},
                    AsianRow{"hk 1.25", AsianFormat::HongKong, 1.25, 2.25},
                    AsianRow{"malay 0.5", AsianFormat::Malay, 0.5, 1.5},
                    AsianRow{"malay -0.8", AsianFormat::Malay, -0.8, 2.25},
                    AsianRow{"malay even", AsianFormat::Malay, 1, 2},
                    AsianRow{"indo -4", AsianFormat::Indonesian, -4, 1.25},
                    AsianRow{"indo 1.5", AsianFormat::Indonesian, 1.5, 2.5},
                    AsianRow{"indo even", AsianFormat::Indonesian, 1, 2},
                    AsianRow{"implied 80", AsianFormat::Implied, 80, 1.25}),
    LabelName());

struct BudgetErrorRow {
    const char* label;
    std::int64_t total;
    std::int64_t unit;
    std::vector<double> odds;
};

class BudgetErrorTest : public testing::TestWithParam<BudgetErrorRow> {};

TEST_P(BudgetErrorTest, RefusesWhatItCannotSplitExactly)
{
    const BudgetErrorRow& row = GetParam();
    const auto split = SplitBudget(row.total, row.unit, row.odds);
    ASSERT_FALSE(split.ok());
    EXPECT_EQ(split.error().kind, ErrorKind::Budget);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BudgetErrorTest,
    testing::Values(BudgetErrorRow{"one outcome", 10000, 1, {2}},
                    BudgetErrorRow{"thirty one outcomes", 10000, 1, std::vector<double>(31, 40.0)},
                    BudgetErrorRow{"price of 1", 10000, 1, {1, 3}},
                    BudgetErrorRow{"price above 1e8", 10000, 1, {2, 1.5e8}},
                    BudgetErrorRow{"total beyond range", kMostBudgetCents + 1, 1, {2, 2}},
                    BudgetErrorRow{"zero rounding", 10000, 0, {2, 2}},
                    BudgetErrorRow{"less than a unit each", 900, 500, {2, 2}}),
    LabelName());

// Every split of `units` units over the outcomes, searched in full: the best
// smallest return, and the least units that reach it. Returns are compared as
// long doubles of small whole numbers times the prices, which are exact here.
std::pair<long double, std::int64_t> BruteForce(std::int64_t units, const std::vector<double>& odds)
{
    long double best = -1;
    std::int64_t least = 0;
    std::vector<std::int64_t> k(odds.size(), 0);
    for (;;) {
        std::int64_t used = 0;
        long double smallest = 1e300L;
        for (std::size_t i = 0; i < k.size(); ++i) {
            used += k[i];
            smallest = std::min(smallest, k[i] * static_cast<long double>(odds[i]));
        }
        if (used <= units && (smallest > best || (smallest == best && used < least))) {
            best = smallest;
            least = used;
        }
        std::size_t i = 0;
        while (i < k.size() && ++k[i] > units)
            k[i++] = 0;
        if (i == k.size())
            return {best, least};
    }
}

// Seeded books of 2 to 4 outcomes on a budget of a few units: the split
// reaches the best smallest return there is, with the least stake for it.
TEST(SplitBudgetSearch, MatchesAFullSearchOnSmallBudgets)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> outcomes(2, 4);
    std::uniform_int_distribution<int> hundredths(101, 1500);
    for (int book = 0; book < 400; ++book) {
        std::vector<double> odds(outcomes(random));
        for (double& price : odds)
            price = hundredths(random) / 100.0;
        const std::int64_t units = std::uniform_int_distribution<std::int64_t>(odds.size(), 14)(random);
        const std::int64_t unit_cents = 500;
        const BudgetSplit split = *SplitBudget(units * unit_cents + 123, unit_cents, odds);
        long double smallest = 1e300L;
        for (std::size_t i = 0; i < odds.size(); ++i)
            smallest = std::min(smallest, split.stakes[i] / unit_cents * static_cast<long double>(odds[i]));
        const auto [best, least] = BruteForce(units, odds);
        ASSERT_EQ(smallest, best) << "book " << book;
        ASSERT_EQ(split.staked / unit_cents, least) << "book " << book;
    }
}

// Whether moving one unit from one outcome to another would raise the
// smallest return of a split.
bool OneMoveRaisesSmallestReturn(const BudgetSplit& split, std::int64_t unit, const std::vector<double>& odds)
{
    const auto smallest = [&](const std::vector<std::int64_t>& stakes) {
        long double low = 1e300L;
        for (std::size_t i = 0; i < odds.size(); ++i)
            low = std::min(low, stakes[i] * static_cast<long double>(odds[i]));
        return low;
    };
    const long double reached = smallest(split.stakes);
    for (std::size_t from = 0; from < odds.size(); ++from) {
        for (std::size_t to = 0; to < odds.size(); ++to) {
            if (from == to || split.stakes[from] < unit)
                continue;
            std::vector<std::int64_t> moved = split.stakes;
            moved[from] -= unit;
            moved[to] += unit;
            if (smallest(moved) > reached * (1 + 1e-15L))
                return true;
        }
    }
    return false;
}

// Large budgets and far-apart prices: never more staked than the total, and
// no unit moved raises the smallest return.
TEST(SplitBudgetSearch, NoUnitMovedRaisesTheSmallestReturnOnLargeBooks)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> log_price(0.005, 18.4);
    for (int book = 0; book < 300; ++book) {
        std::vector<double> odds(std::uniform_int_distribution<int>(2, 30)(random));
        for (double& price : odds)
            price = std::min(std::exp(log_price(random)), kHighestBudgetOdds);
        const std::int64_t total = std::uniform_int_distribution<std::int64_t>(odds.size(), kMostBudgetCents)(random);
        const BudgetSplit split = *SplitBudget(total, 1, odds);
        ASSERT_LE(split.staked, total);
        ASSERT_FALSE(OneMoveRaisesSmallestReturn(split, 1, odds)) << "book " << book;
    }
}

// Many equal prices just above 1 beside one of 100000000, on the largest
// budget: the equal outcomes share the units evenly, one cent apart at most.
TEST(SplitBudgetSearch, EqualPricesBesideAHugeOneShareEvenly)
{
    std::vector<double> odds(29, 1.0000000000000002);
    odds.push_back(kHighestBudgetOdds);
    const BudgetSplit split = *SplitBudget(kMostBudgetCents, 1, odds);
    const auto [low, high] = std::minmax_element(split.stakes.begin(), split.stakes.end() - 1);
    EXPECT_LE(*high - *low, 1);
    EXPECT_LE(split.staked, kMostBudgetCents);
    EXPECT_FALSE(OneMoveRaisesSmallestReturn(split, 1, odds));
}

} // namespace
} // namespace kestrane
