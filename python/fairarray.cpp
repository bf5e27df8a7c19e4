#include "python/fairarray.h"
#include "python/pricecheck.h"

#include "odds/margin/fairodds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <exception>
#include <limits>
#include <span>
#include <thread>

namespace kestrane::python {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The names prices go by in messages: "price 1" ... "price 30", as kestrane-calc fair names them.
const std::string& PriceName(std::size_t index)
{
    static const std::array<std::string, kMostPrices> names = [] {
        std::array<std::string, kMostPrices> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = "price " + std::to_string(i + 1);
        return made;
    }();
    return names[index];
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
    for (std::size_t i = 0; i < count; ++i) {
        if (!PriceTaken(row[i])) {
            problem = PriceRefusal(row[i], PriceName(i));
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

Result<MarginMethod> MethodCalled(const std::string& name)
{
    if (const auto method = MarginMethodNamed(name))
        return *method;
    return Fail(ErrorKind::Input,
                "the method must be one of " + std::string(MarginMethodNames()) + ", not \"" + name + "\"");
}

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
        if (count == 0) {
            Fill(probabilities, columns, kNone);
            Fill(fair_odds, columns, kNone);
            out.margin[r] = kNone;
            out.parameter[r] = kNone;
            errors.emplace_back(r, std::move(problem));
            continue;
        }
        const FairBook fair = FairOdds(method, std::span<const double>(row, count));
        const std::size_t given = fair.probabilities.size();
        for (std::size_t i = 0; i < given; ++i) {
            probabilities[i] = fair.probabilities[i];
            fair_odds[i] = fair.fair_odds[i];
        }
        Fill(probabilities + given, columns - given, kNone);
        Fill(fair_odds + given, columns - given, kNone);
        out.margin[r] = fair.margin;
        out.parameter[r] = fair.parameter ? *fair.parameter : kNone;
        if (fair.error)
            errors.emplace_back(r, *fair.error);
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
    // What a block threw (memory running out), thrown again here: an
    // exception leaving a thread would end the process.
    std::vector<std::exception_ptr> thrown(blocks);
    std::vector<std::thread> workers;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = rows * b / blocks;
        const std::size_t last = rows * (b + 1) / blocks;
        const FairTables block{out.probabilities + first * columns, out.fair_odds + first * columns,
                               out.margin + first, out.parameter + first};
        workers.emplace_back([&, b, first, last, block] {
            try {
                errors[b] = FairRows(method, prices + first * columns, last - first, columns, block);
                for (auto& error : errors[b])
                    error.first += first;
            } catch (...) {
                thrown[b] = std::current_exception();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& exception : thrown) {
        if (exception)
            std::rethrow_exception(exception);
    }
    RowErrors all;
    for (RowErrors& block : errors)
        all.insert(all.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    return all;
}

} // namespace kestrane::python
