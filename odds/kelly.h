#pragma once
// The Kelly stake of a single bet.

#include <string_view>

#include "odds/error.h"

namespace kestrane {

struct KellyStake {
    double fraction = 0; // of the bankroll, scaled; 0 when the edge is not positive
    double stake = 0;    // fraction times bankroll, unrounded
};

// The Kelly fraction (p * odds - 1) / (odds - 1) for the chance p =
// `percent` / 100 of winning at EU `odds` above 1, scaled by `scale` (1 for
// full Kelly, 0.5 for half), and that part of `bankroll`. No bet where the
// edge p * odds - 1 is not positive. Each figure is one formula in extended
// precision, rounded to double once; an Arithmetic error, with the checked
// operation's own message, where a figure leaves the double range.
//   Kelly(60, 2.0, 1, 1000) -> fraction 0.2, stake 200
//   Kelly(60, 2.0, 0.5, 1000) -> fraction 0.1, stake 100
//   Kelly(50, 2.0, 1, 1000) -> fraction 0, stake 0 (no edge)
//   Kelly(25, 5.0, 1, 100) -> fraction 0.0625, stake 6.25
//   Kelly(60, 2.0, 1e308, 1000) -> Arithmetic "Floating point overflow" (the stake)
Result<KellyStake> Kelly(double percent, double odds, double scale, double bankroll);

// The typed figures a Kelly stake takes. A text that gives no such figure is
// an Input error that names the field by `name` and quotes the text.
//   ReadPercent("60", "the probability", '.') -> 60
//   ReadPercent("101", "the probability", '.') -> Input "the probability \"101\" is not a per cent from 0 to 100"
Result<double> ReadPercent(std::string_view text, std::string_view name, char separator);
//   ReadScale("0,5", "the fraction", '.') -> 0.5
//   ReadScale("-1", "the fraction", '.') -> Input "the fraction \"-1\" is not a number of 0 or more"
Result<double> ReadScale(std::string_view text, std::string_view name, char separator);
// An amount in whole cents, as a value in units.
//   ReadBankroll("1000.50", "the bankroll", '.') -> 1000.5
//   ReadBankroll("10.001", "the bankroll", '.') -> Input "the bankroll \"10.001\" is not an amount in whole cents"
Result<double> ReadBankroll(std::string_view text, std::string_view name, char separator);

} // namespace kestrane
