#pragma once
// Where a computation that works its figures out one after another stopped.
//
// Some calculators show each figure as soon as it is known, so an arithmetic
// failure part way leaves the figures before it standing. Their engines return
// every figure up to the failure and a Stop: the step that failed, the column
// (outcome, leg or market) it failed in, and why.
//   Stop<ArbitrageStep>{ArbitrageStep::Stake, 1, {ErrorKind::Arithmetic, "Invalid floating point operation"}}
//     -> the first stake was worked out, the second was not, nor anything after it

#include "odds/error.h"

#include <cstddef>

namespace kestrane::engine {

template <class Step>
struct Stop {
    Step step{};
    std::size_t column = 0;
    Error why;
    friend bool operator==(const Stop&, const Stop&) = default;
};

} // namespace kestrane::engine
