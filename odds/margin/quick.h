#pragma once
// The closed forms in plain long double, each value carried with a bound on
// its distance from the exact value, so that a result is given only where the
// bound leaves no doubt which double is nearest the exact answer: then it is
// the same double the wide computation gives (shape.h), at a fraction of its
// cost. Internal to odds/margin.

#include "odds/margin/fairodds.h"

#include <optional>
#include <span>

namespace kestrane::margin {

// A long double and a bound on how far the exact value it stands for may be.
// Without default values: a book's arrays of them are filled as far as it
// has outcomes, not cleared first.
struct Bounded {
    long double value;
    long double error;
};

// The double nearest the exact value, or none where the bound does not
// settle which double that is (a value near a halfway point between two
// doubles, zero, subnormal or out of range).
//   SureDouble({0.5L, 0}) -> 0.5
//   SureDouble({1 + 0x1p-53L, 0x1p-70L}) -> none (too near the halfway point)
std::optional<double> SureDouble(const Bounded& x);

// FairOdds(method, prices) for a closed form (basic, additive, wpo, bb,
// goto) where every result is settled in long double, or where the method
// surely refuses the book (an outcome surely below 0, after outcomes that
// are all settled); none for the other methods, or where anything is in
// doubt, which the wide computation then decides.
//   QuickFairOdds(Basic, {1.90, 1.90}) -> probabilities {0.5, 0.5}, fair odds {2, 2}, margin 0.052631578947368474
//   QuickFairOdds(Additive, {1.1494252873563218, 5, 10, 20, 50, 100}) -> error "outcome 5 would get a
//       probability of 0 or below", margin 0.25000000000000006
//   QuickFairOdds(Shin, {1.90, 1.90}) -> none
std::optional<FairBook> QuickFairOdds(MarginMethod method, std::span<const double> prices);

} // namespace kestrane::margin
