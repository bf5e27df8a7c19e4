#pragma once
// Each-way terms: the part of the odds a place pays and how many places pay.

#include "odds/error.h"

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace kestrane {

struct Terms {
    mpq_class fraction; // of the winnings at the price, above 0 and at most 1
    int places = 0;     // 1 or more
};

// The most places a slip's terms may pay.
inline constexpr int kMostPlaces = 99;

// "F:P": the fraction (a/b, or 1) and the places; a Settle error that says
// what the terms should look like otherwise.
//   ReadTerms("1/5:3") -> {1/5, 3}   ReadTerms("1/4:2") -> {1/4, 2}   ReadTerms("1:1") -> {1, 1}
//   ReadTerms("1/5") -> Settle "each-way terms \"1/5\" are not F:P (a fraction of the odds up to 1 and
//       1 to 99 places, as 1/5:3)"
//   ReadTerms("2/1:3") -> a Settle error (a fraction above 1)
Result<Terms> ReadTerms(std::string_view text);

// The two halves of "F:P" alone, for a form that has a field for each.
//   ReadPlaceFraction("1/5") -> 1/5   ReadPlaceFraction("1") -> 1   ReadPlaceFraction("2/1") -> nothing
//   ReadPlaces("3") -> 3   ReadPlaces("0") -> nothing   ReadPlaces("100") -> nothing
std::optional<mpq_class> ReadPlaceFraction(std::string_view text);
std::optional<int> ReadPlaces(std::string_view text);

// The usual terms for a race of `runners` runners: fewer than 5 runners pay
// win only (nothing); 5 to 7 pay 1/4 of the odds for 2 places; 8 or more 1/5
// for 3; handicaps of 12 to 15 runners 1/4 for 3, and of 16 or more 1/4 for 4.
//   AutoTerms(4, false) -> nothing   AutoTerms(6, false) -> {1/4, 2}   AutoTerms(12, false) -> {1/5, 3}
//   AutoTerms(12, true) -> {1/4, 3}  AutoTerms(16, true) -> {1/4, 4}   AutoTerms(9, true) -> {1/5, 3}
std::optional<Terms> AutoTerms(int runners, bool handicap);

} // namespace kestrane
