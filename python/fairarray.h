#pragma once
// Fair odds for a whole table of books at once: one book a row, its prices
// left-aligned and the cells it does not use NaN, as an analyst's array
// holds a season of matches. No Python here: the module hands in its
// arrays' memory and the loop runs without the interpreter.

#include "odds/error.h"
#include "odds/margin/method.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kestrane::python {

// The method of that command-line name, or kestrane-calc fair's message.
//   MethodCalled("shin") -> Shin
//   MethodCalled("Shin") -> Input error "the method must be one of basic, additive, ..., not \"Shin\""
Result<MarginMethod> MethodCalled(const std::string& name);

// Where the answers go: `rows` x `columns` cells for the probabilities and
// the fair odds, one cell a row for the margin and the parameter. Every cell
// is written: NaN where a book has no such figure.
struct FairTables {
    double* probabilities;
    double* fair_odds;
    double* margin;
    double* parameter;
};

// The books that got no probabilities: row and the message, in row order.
using RowErrors = std::vector<std::pair<std::size_t, std::string>>;

// The books in `prices` (row-major, `rows` x `columns`) with the margin taken
// out by `method`, figure for figure what `kestrane-calc batch fair` gives
// for the same prices. A book is its row up to the last price that is not
// NaN: 2 to 30 prices, each finite and above 1. A book that cannot be read
// gets NaN in every cell and its message as `kestrane-calc` words it; one the
// method refuses keeps its margin and gets the method's message.
//   {{1.9, 1.9, NaN}}, Basic -> probabilities {{0.5, 0.5, NaN}}, fair odds {{2, 2, NaN}},
//       margin {0.052631578947368474}, parameter {NaN}, no errors
//   {{1.9, 0.5}}, Basic      -> all NaN, errors {{0, "price 2 \"0.5\" is not above 1"}}
//   {{1.9, NaN, 2.0}}, Basic -> all NaN, errors {{0, "price 2 is empty"}}
//   {{1.9, NaN, NaN}}, Basic -> all NaN, errors {{0, "a book needs 2 to 30 prices, not 1"}}
RowErrors FairRows(MarginMethod method, const double* prices, std::size_t rows, std::size_t columns,
                   const FairTables& out);

// FairRows with the rows split into `threads` blocks worked at once, each
// book by the same code: the same cells and errors whatever the count.
//   FairRowsThreaded(Shin, prices, 1000000, 3, out, 4) -> FairRows(Shin, prices, 1000000, 3, out)
RowErrors FairRowsThreaded(MarginMethod method, const double* prices, std::size_t rows, std::size_t columns,
                           const FairTables& out, unsigned threads);

} // namespace kestrane::python
