#include "python/fairarray.h"

#include "odds/entry.h"
#include "odds/margin/fairodds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <thread>

namespace kestrane::python {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The message kestrane-calc gives for a price it cannot use, from the text
// it would have been typed as: NaN is a field left empty, any other value
// its shortest exact text as Python's repr() writes it.
std::string PriceProblem(double price, std::size_t index)
{
    std::string text;
    if (!std::isnan(price)) {
        std::array<char, 32> digits;
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), price);
        text.assign(digits.data(), written.ptr);
        // A whole number keeps its ".0", as repr() writes it: "1" alone would read as US odds.
        if (text.find_first_not_of("-0123456789") == std::string::npos)
            text += ".0";
    }
    const std::string name = "price " + std::to_string(index + 1);
    auto read = TryReadPrice(text, name, '.');
    if (InputError* error = std::get_if<InputError>(&read))
        return std::move(*error).Message();
    // A text that reads although its value is out of range (infinity spelt as a number).
    return InputError::Quoting(name, text, "is not a finite price above 1").Message();
}

// The used length of a row, or its message when it is no book.
std::size_t BookLength(const double* row, std::size_t columns, std::string& problem)
{
    std::size_t count = columns;
    while (count > 0 && std::isnan(row[count - 1]))
        --count;
    if (count < kFewestPrices || count > kMostPrices) {
        problem = "a book needs " + std::to_string(kFewestPrices) + " to " + std::to_string(kMostPrices)
                  + " prices, not " + std::to_string(count);
        return 0;
    }
    // The plain test of what TryReadPrice takes from a number's text: finite and above 1.
    for (std::size_t i = 0; i < count; ++i) {
        if (!(row[i] > 1 && row[i] <= std::numeric_limits<double>::max())) {
            problem = PriceProblem(row[i], i);
            return 0;
        }
    }
    return count;
}

void Fill(double* cells, std::size_t count, double value)
{
    for (std::size_t i = 0; i < count; ++i)
        cells[i] = value;
}

} // namespace

RowErrors FairRows(MarginMethod method, const double* prices, std::size_t rows, std::size_t columns,
                   const FairTables& out)
{
    RowErrors errors;
    std::string problem;
    for (std::size_t r = 0; r < rows; ++r) {
        const double* row = prices + r * columns;
        double* probabilities = out.probabilities + r * columns;
        double* fair_odds = out.fair_odds + r * columns;
        const std::size_t count = BookLength(row, columns, problem);
        FairBook fair;
        if (count > 0)
            fair = FairOdds(method, std::span<const double>(row, count));
        const std::size_t given = fair.probabilities.size();
        for (std::size_t i = 0; i < given; ++i) {
            probabilities[i] = fair.probabilities[i];
            fair_odds[i] = fair.fair_odds[i];
        }
        Fill(probabilities + given, columns - given, kNone);
        Fill(fair_odds + given, columns - given, kNone);
        out.margin[r] = count > 0 ? fair.margin : kNone;
        out.parameter[r] = fair.parameter ? *fair.parameter : kNone;
        if (count == 0)
            errors.emplace_back(r, std::move(problem));
        else if (fair.error)
            errors.emplace_back(r, std::move(*fair.error));
    }
    return errors;
}

RowErrors FairRowsThreaded(MarginMethod method, const double* prices, std::size_t rows, std::size_t columns,
                           const FairTables& out, unsigned threads)
{
    const std::size_t blocks = std::max<std::size_t>(1, std::min<std::size_t>(threads, rows));
    if (blocks == 1)
        return FairRows(method, prices, rows, columns, out);
    std::vector<RowErrors> errors(blocks);
    std::vector<std::thread> workers;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = rows * b / blocks;
        const std::size_t last = rows * (b + 1) / blocks;
        const FairTables block{out.probabilities + first * columns, out.fair_odds + first * columns,
                               out.margin + first, out.parameter + first};
        workers.emplace_back([&, b, first, last, block] {
            errors[b] = FairRows(method, prices + first * columns, last - first, columns, block);
            for (auto& error : errors[b])
                error.first += first;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    RowErrors all;
    for (RowErrors& block : errors)
        all.insert(all.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    return all;
}

} // namespace kestrane::python
