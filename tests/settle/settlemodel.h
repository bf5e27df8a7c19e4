#pragma once
// A second, plainly written settlement of random slips, to check the
// settlement engine and `kestrane-calc batch settle` against: the slips are
// drawn as values, written out as the texts a user types, and settled here
// straight from the values.

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kestrane::test {

struct ModelLeg {
    mpq_class odds;       // EU odds
    std::string text;     // as typed: the price's text, the result and its options
    std::string result;   // won, placed, lost, void, open, half-won, push, half-lost; line: see market
    int position = 0;     // 0: not given
    int dead_heat = 1;
    int rule4 = 0;
    bool own_terms = false;
    mpq_class fraction;   // the leg's terms, where own_terms
    int places = 0;
    // A line bet settled from its score: "ah", "over" or "under", else empty.
    std::string market;
    int line_quarters = 0; // the line in quarter goals
    int goals_for = 0;     // the selection's goals
    int goals_against = 0;
};

struct ModelSlip {
    std::string bet;
    std::string stake;        // the unit stake's text
    int stake_cents = 0;
    std::string terms;        // "" or "F:P"
    std::vector<ModelLeg> legs;
};

struct ModelSettlement {
    int lines = 0;
    mpz_class stake_cents;
    mpz_class returns_cents;      // rounded down
    mpz_class max_returns_cents;  // rounded down
};

// A random slip of a random type: every result (the halves and the push on
// win-only slips, said outright or settled from a score on a handicap or total line), placed legs within and beyond the places paid, dead heats,
// Rule 4, each way with the slip's terms or a leg's own, prices in all three
// notations.
ModelSlip RandomSlip(std::mt19937_64& random);

// The slip settled line by line from its values.
ModelSettlement ModelSettle(const ModelSlip& slip);

// The slip as one `batch settle` line: ["bet", "stake", "terms", "leg", ...].
std::string BatchLine(const ModelSlip& slip);

// Whole cents as the batch writes them: "12.5", "3240", "0.05".
std::string ModelMoneyText(const mpz_class& cents);

} // namespace kestrane::test
