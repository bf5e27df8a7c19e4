#pragma once
// The match model in the Python module: markets from expected goals and
// expected goals from prices, for one match or a column of them.

#include <pybind11/pybind11.h>

namespace kestrane::python {

// Adds markets, markets_table, from_odds and from_odds_table to the module.
void AddMatchModel(pybind11::module_& module);

} // namespace kestrane::python
