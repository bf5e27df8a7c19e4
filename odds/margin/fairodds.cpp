#include "odds/margin/fairodds.h"

#include "odds/margin/quick.h"
#include "odds/margin/shape.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace kestrane {
namespace {

margin::Shape ShapeOf(MarginMethod method, const margin::Book& book)
{
    switch (method) {
    case MarginMethod::Basic:
        return margin::BasicShape(book);
    case MarginMethod::Additive:
        return margin::AdditiveShape(book);
    case MarginMethod::Power:
        return margin::PowerShape(book);
    case MarginMethod::Shin:
        return margin::ShinShape(book);
    case MarginMethod::OddsRatio:
        return margin::OddsRatioShape(book);
    case MarginMethod::Wpo:
        return margin::WpoShape(book);
    case MarginMethod::BalancedBook:
        return margin::BalancedBookShape(book);
    case MarginMethod::Jsd:
        return margin::JsdShape(book);
    case MarginMethod::Goto:
        return margin::GotoShape(book);
    }
    return {};
}

// The double nearest 1 / p. The quotient in long double is within 2^-63 of
// itself of 1 / p; unless that leaves it in doubt which double is nearest,
// near a halfway point between two (about one time in a hundred), the
// rounded quotient is the answer, and the wide quotient, which is exact to
// about 2^-120, rounds to the same double. Otherwise the wide quotient is taken.
double NearestInverse(const margin::Wide& p)
{
    const long double quotient = 1 / margin::ToLong(p);
    const double nearest = static_cast<double>(quotient);
    if (p.hi > 0 && std::isfinite(nearest) && nearest >= std::numeric_limits<double>::min()) {
        const long double rest = quotient - nearest; // exact: the two are that close
        const double next = margin::NextDouble(nearest, rest > 0);
        const long double half = (static_cast<long double>(next) - nearest) / 2;
        if (std::fabs(rest) + quotient * 0x1p-61L < std::fabs(half))
            return nearest;
    }
    return margin::NearestDouble(margin::Wide{1, 0} / p);
}

} // namespace

std::string margin::RefusedOutcome(std::size_t index, bool above_zero)
{
    return "outcome " + std::to_string(index + 1)
           + (above_zero ? " would get a probability too small for fair odds" : " would get a probability of 0 or below");
}

FairBook FairOdds(MarginMethod method, std::span<const double> prices)
{
    // Most books of a closed form are settled in long double; the rest, and
    // the roots, are carried wide.
    if (std::optional<FairBook> quick = margin::QuickFairOdds(method, prices))
        return std::move(*quick);
    return margin::WideFairOdds(method, prices);
}

FairBook margin::WideFairOdds(MarginMethod method, std::span<const double> prices)
{
    const margin::Book book = margin::MakeBook(prices);
    const margin::Shape shape = ShapeOf(method, book);
    FairBook fair;
    fair.margin = margin::NearestDouble(book.exact_margin);
    if (!shape.solvable) {
        fair.error = "an outcome's probability reaches 0 before the margin is gone";
        return fair;
    }
    fair.probabilities.reserve(shape.probabilities.size());
    fair.fair_odds.reserve(shape.probabilities.size());
    for (std::size_t i = 0; i < shape.probabilities.size(); ++i) {
        const margin::Wide& p = shape.probabilities[i];
        const double odds = NearestInverse(p);
        // A probability too small for its fair odds to be a double is no use either.
        if (!(p.hi > 0) || !std::isfinite(odds)) {
            fair.error = margin::RefusedOutcome(i, p.hi > 0);
            fair.probabilities.clear();
            fair.fair_odds.clear();
            return fair;
        }
        fair.probabilities.push_back(margin::NearestDouble(p));
        fair.fair_odds.push_back(odds);
    }
    if (shape.parameter)
        fair.parameter = margin::NearestDouble(*shape.parameter);
    return fair;
}

std::string_view MarginParameterName(MarginMethod method)
{
    switch (method) {
    case MarginMethod::Additive:
        return "Shift";
    case MarginMethod::Power:
        return "Power k";
    case MarginMethod::Shin:
        return "Shin's z";
    case MarginMethod::OddsRatio:
        return "Odds ratio c";
    case MarginMethod::BalancedBook:
        return "Insiders' share z";
    case MarginMethod::Jsd:
        return "Jensen-Shannon distance";
    case MarginMethod::Goto:
        return "Goto step";
    case MarginMethod::Basic:
    case MarginMethod::Wpo:
        break;
    }
    return "";
}

} // namespace kestrane
