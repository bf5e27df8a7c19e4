// The fair odds of every margin method against the same equations solved at
// 200 bits, on seeded books: 2 to 30 outcomes, margins from -5 % to +40 %,
// prices from 1.01 to 1000. Roots must be within 4 units in the last place
// of the correctly rounded answer; closed forms and the margin must be it.

#include "reference/fairexact.h"

#include "odds/margin/fairodds.h"
#include "tests/support/margin_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <sstream>

namespace kestrane::reference {
namespace {

constexpr std::int64_t kRootUlps = 4;
constexpr std::int64_t kClosedFormUlps = 0;

// Books per method; KESTRANE_FAIR_BOOKS asks for more. The reference's
// Jensen-Shannon distance takes about 0.1 s a book (nested roots of logarithms
// at 200 bits), so it checks fewer by default.
int BookCount(MarginMethod method)
{
    const char* text = std::getenv("KESTRANE_FAIR_BOOKS");
    if (text)
        return std::atoi(text);
    return method == MarginMethod::Jsd ? 40 : 200;
}

// Prices of one book: random shares of 1 + margin, none below 1.01 or above 1000.
std::vector<double> SeededBook(std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> outcomes(2, 30);
    std::uniform_real_distribution<double> margins(-0.05, 0.40);
    std::uniform_real_distribution<double> spreads(0.05, 2.0);
    std::normal_distribution<double> normal;
    for (;;) {
        const int n = outcomes(rng);
        const double margin = margins(rng);
        const double spread = spreads(rng);
        std::vector<double> weights;
        double total = 0;
        for (int i = 0; i < n; ++i) {
            weights.push_back(std::exp(spread * normal(rng)));
            total += weights.back();
        }
        std::vector<double> prices;
        for (double w : weights) {
            const double price = total / (w * (1 + margin));
            if (price < 1.01 || price > 1000)
                break;
            prices.push_back(price);
        }
        if (prices.size() == weights.size())
            return prices;
    }
}

// How many doubles lie between a and b (0 when equal).
std::int64_t UlpsApart(double a, double b)
{
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

bool ClosedForm(MarginMethod method)
{
    return method == MarginMethod::Basic || method == MarginMethod::Additive || method == MarginMethod::Wpo
           || method == MarginMethod::BalancedBook || method == MarginMethod::Goto;
}

class FairReference : public testing::TestWithParam<MarginMethod> {};

TEST_P(FairReference, WithinUlpsOfTheExactAnswer)
{
    const MarginMethod method = GetParam();
    const std::int64_t allowed = ClosedForm(method) ? kClosedFormUlps : kRootUlps;
    std::mt19937_64 rng(20261216);
    std::int64_t worst_p = 0, worst_odds = 0, worst_margin = 0, worst_parameter = 0;
    int exact_p = 0, values = 0, refused = 0;
    const int books = BookCount(method);
    for (int b = 0; b < books; ++b) {
        const std::vector<double> prices = SeededBook(rng);
        const FairBook fair = FairOdds(method, prices);
        const ExactFair exact = ExactFairOdds(method, prices, fair.parameter, fair.probabilities);
        std::ostringstream book;
        book << "book " << b << " (" << std::setprecision(17);
        for (double price : prices)
            book << ' ' << price;
        book << ")";
        ASSERT_TRUE(exact.solved) << book.str() << ": the reference could not confirm the root";
        worst_margin = std::max(worst_margin, UlpsApart(fair.margin, exact.margin));
        ASSERT_EQ(fair.margin, exact.margin) << book.str();
        if (fair.error) {
            // Only a method that truly gives an outcome nothing may refuse.
            ++refused;
            const bool invalid = std::any_of(exact.probabilities.begin(), exact.probabilities.end(),
                                             [](double p) { return !(p > 0); });
            EXPECT_TRUE(invalid) << book.str() << ": " << *fair.error;
            continue;
        }
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const std::int64_t apart = UlpsApart(fair.probabilities[i], exact.probabilities[i]);
            worst_p = std::max(worst_p, apart);
            exact_p += apart == 0;
            ++values;
            ASSERT_LE(apart, allowed) << book.str() << ", outcome " << i + 1 << ": " << fair.probabilities[i]
                                      << " against " << exact.probabilities[i];
            worst_odds = std::max(worst_odds, UlpsApart(fair.fair_odds[i], exact.fair_odds[i]));
            ASSERT_LE(UlpsApart(fair.fair_odds[i], exact.fair_odds[i]), allowed)
                << book.str() << ", outcome " << i + 1 << ": fair odds " << fair.fair_odds[i] << " against "
                << exact.fair_odds[i];
        }
        ASSERT_EQ(fair.parameter.has_value(), exact.parameter.has_value());
        if (fair.parameter) {
            worst_parameter = std::max(worst_parameter, UlpsApart(*fair.parameter, *exact.parameter));
            ASSERT_LE(UlpsApart(*fair.parameter, *exact.parameter), allowed)
                << book.str() << ": parameter " << *fair.parameter << " against " << *exact.parameter;
        }
    }
    std::cout << MarginMethodName(method) << ": " << books << " books, " << refused << " refused; worst ulps: probability "
              << worst_p << " (" << exact_p << " of " << values << " exact), fair odds " << worst_odds << ", margin "
              << worst_margin << ", parameter " << worst_parameter << '\n';
}

INSTANTIATE_TEST_SUITE_P(Methods, FairReference, testing::ValuesIn(test::kAllMarginMethods), test::MethodName);

} // namespace
} // namespace kestrane::reference
