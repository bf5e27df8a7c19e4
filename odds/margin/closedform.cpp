// The methods whose probabilities follow from the prices by a formula. Each
// is carried wide (about 128 bits) so that its results, rounded once, are the
// doubles nearest the exact values.

#include "odds/margin/shape.h"

namespace kestrane::margin {
namespace {

Wide Count(std::size_t n)
{
    return {static_cast<long double>(n), 0};
}

} // namespace

Book MakeBook(std::span<const double> prices)
{
    const Wide one{1, 0};
    Book book;
    book.exact_inverse.reserve(prices.size());
    book.inverse.reserve(prices.size());
    for (double price : prices) {
        book.exact_inverse.push_back(Inverse(price));
        book.exact_sum = book.exact_sum + book.exact_inverse.back();
        book.inverse.push_back(ToLong(book.exact_inverse.back()));
    }
    book.exact_margin = book.exact_sum - one;
    book.sum = ToLong(book.exact_sum);
    book.margin = ToLong(book.exact_margin);
    return book;
}

// p = r / sum(r)
Shape BasicShape(const Book& book)
{
    Shape shape;
    shape.probabilities.reserve(book.exact_inverse.size());
    for (const Wide& r : book.exact_inverse)
        shape.probabilities.push_back(r / book.exact_sum);
    return shape;
}

// p = r - a, with the shift a = margin / n (Clarke, Kovalchik and Ingram 2017).
Shape AdditiveShape(const Book& book)
{
    Shape shape;
    shape.probabilities.reserve(book.exact_inverse.size());
    const Wide shift = book.exact_margin / Count(book.exact_inverse.size());
    for (const Wide& r : book.exact_inverse)
        shape.probabilities.push_back(r - shift);
    shape.parameter = shift;
    return shape;
}

// Buchdahl's fair odds n*o / (n - margin*o) are the additive method's
// probabilities written as prices: 1/fair = 1/o - margin/n. Each outcome's
// own margin differs, so there is no one parameter.
Shape WpoShape(const Book& book)
{
    Shape shape = AdditiveShape(book);
    shape.parameter.reset();
    return shape;
}

// A bookmaker who balances the book against a share z of insiders sets
// r = z + (1 - z) p (Fingleton and Waldron 1999): z = margin / (n - 1),
// p = (r - z) / (1 - z).
Shape BalancedBookShape(const Book& book)
{
    Shape shape;
    shape.probabilities.reserve(book.exact_inverse.size());
    const Wide one{1, 0};
    const Wide z = book.exact_margin / Count(book.exact_inverse.size() - 1);
    for (const Wide& r : book.exact_inverse)
        shape.probabilities.push_back((r - z) / (one - z));
    shape.parameter = z;
    return shape;
}

// Each inverse price moves by the same number of its standard errors
// se = sqrt(r (1 - r) / r) = sqrt(1 - r): step = margin / sum(se), p = r - step * se.
Shape GotoShape(const Book& book)
{
    Shape shape;
    shape.probabilities.reserve(book.exact_inverse.size());
    const Wide one{1, 0};
    std::vector<Wide> errors;
    errors.reserve(book.exact_inverse.size());
    Wide total;
    for (const Wide& r : book.exact_inverse) {
        errors.push_back(Sqrt(one - r));
        total = total + errors.back();
    }
    const Wide step = book.exact_margin / total;
    for (std::size_t i = 0; i < errors.size(); ++i)
        shape.probabilities.push_back(book.exact_inverse[i] - step * errors[i]);
    shape.parameter = step;
    return shape;
}

} // namespace kestrane::margin
