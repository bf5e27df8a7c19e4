#pragma once
// The bet types of a slip: which combinations of its legs are its lines.

#include "odds/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// The most legs a slip holds (the 14folds).
inline constexpr int kMostLegs = 14;

// The legs of one line: bit i set when leg i + 1 is in it.
using LegSet = std::uint16_t;

// A bet type: how many legs it takes and which sizes of combination of them
// are its lines. A size of 0 stands for the slip's leg count.
struct BetType {
    std::string_view name;
    int fewest_legs;
    int most_legs;
    int smallest_line;
    int largest_line;
};

// The type of that name, in any letter case; a Settle error naming the known
// types otherwise. The type is one of the table's, which outlives every slip.
//   BetTypeNamed("Yankee") -> &{yankee, 4, 4, 2, 4}   BetTypeNamed("superyankee") -> &canadian
//   BetTypeNamed("5folds") -> &{5folds, 5, 14, 5, 5}  BetTypeNamed("acca") -> &{acca, 1, 14, 0, 0}
//   BetTypeNamed("yanke") -> Settle "\"yanke\" is not a bet type (singles, doubles, ...)"
Result<const BetType*> BetTypeNamed(std::string_view name);

// Every name BetTypeNamed takes, as its error lists them.
//   "singles, doubles, trebles, 4folds, ... 14folds, acca, trixie, ..., goliath, superyankee"
std::string BetTypeNames();

// Checks that the type takes `legs` legs; a Settle error that says how many it takes otherwise.
//   CheckLegCount(yankee, 4) -> Ok
//   CheckLegCount(yankee, 3) -> Settle "a yankee takes 4 legs, not 3"
//   CheckLegCount(doubles, 1) -> Settle "doubles take 2 to 14 legs, not 1"
Status CheckLegCount(const BetType& type, int legs);

// The lines of the type on `legs` legs (a count CheckLegCount accepts):
// smaller combinations first, each size in the order of its legs.
//   LinesOf(trixie, 3) -> {1+2, 1+3, 2+3, 1+2+3}
//   LinesOf(patent, 3) -> {1, 2, 3, 1+2, 1+3, 2+3, 1+2+3}   LinesOf(acca, 2) -> {1+2}
std::vector<LegSet> LinesOf(const BetType& type, int legs);

} // namespace kestrane
