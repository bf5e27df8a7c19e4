// The methods whose probabilities follow from the prices by a formula.

#include "odds/margin/shape.h"

#include <cmath>

namespace kestrane::margin {

Book MakeBook(std::span<const double> prices)
{
    Book book;
    book.inverse.reserve(prices.size());
    for (double price : prices) {
        book.inverse.push_back(1.0L / price);
        book.sum += book.inverse.back();
    }
    book.margin = book.sum - 1;
    return book;
}

// p = r / sum(r)
Shape BasicShape(const Book& book)
{
    Shape shape;
    for (long double r : book.inverse)
        shape.probabilities.push_back(r / book.sum);
    return shape;
}

// p = r - a, with the shift a = margin / n (Clarke, Kovalchik and Ingram 2017).
Shape AdditiveShape(const Book& book)
{
    Shape shape;
    const long double shift = book.margin / static_cast<long double>(book.inverse.size());
    for (long double r : book.inverse)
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
    const long double z = book.margin / static_cast<long double>(book.inverse.size() - 1);
    for (long double r : book.inverse)
        shape.probabilities.push_back((r - z) / (1 - z));
    shape.parameter = z;
    return shape;
}

// Each inverse price moves by the same number of its standard errors
// se = sqrt(r (1 - r) / r) = sqrt(1 - r): step = margin / sum(se), p = r - step * se.
Shape GotoShape(const Book& book)
{
    Shape shape;
    std::vector<long double> errors;
    long double total = 0;
    for (long double r : book.inverse) {
        errors.push_back(std::sqrt(1 - r));
        total += errors.back();
    }
    const long double step = book.margin / total;
    for (std::size_t i = 0; i < errors.size(); ++i)
        shape.probabilities.push_back(book.inverse[i] - step * errors[i]);
    shape.parameter = step;
    return shape;
}

} // namespace kestrane::margin
