#pragma once
// A bet slip: its type, unit stake, each-way terms and legs, read from the
// texts a user types.

#include "odds/error.h"
#include "odds/settle/bettype.h"
#include "odds/settle/leg.h"
#include "odds/settle/money.h"
#include "odds/settle/terms.h"

#include <gmpxx.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kestrane {

struct Slip {
    const BetType* type = nullptr;
    mpq_class unit_stake;        // the stake on each line (each half of an each-way line)
    std::optional<Terms> terms;  // each-way terms; nothing for a win-only slip
    std::vector<Leg> legs;       // as many as the type takes
    Rounding rounding = Rounding::kDown;
};

// The slip as typed.
struct SlipTexts {
    std::string_view bet{};                // a bet type's name
    std::string_view unit_stake{};         // an amount in whole cents
    std::string_view terms{};              // "" for win only, "F:P", or "auto": by runners and handicap
    std::string_view runners{};            // for "auto" terms, the runners in the race
    bool handicap = false;               // for "auto" terms, whether the race is a handicap
    std::string_view rounding{};           // "down" ("" too) or "nearest"
    std::vector<std::string_view> legs{};  // the legs' texts; trailing empty ones are not legs
};

// The texts read. A Settle error names what does not read (the bet type, the
// stake, the terms, a leg by number and text) or a leg count the type does
// not take.
//   {"trixie", "10", "", ..., {"5/1 won", "5/1 won", "5/1 won"}} -> a trixie of three winners at 6, 10 a line
//   {"trixie", "1", "", ..., {"2/1 won", "", "3/1 won"}} -> Settle "leg 2 is empty"
//   {"yankee", "1", "", ..., {"2/1 won"}} -> Settle "a yankee takes 4 legs, not 1"
//   {"singles", "1", "auto", "4", ...} -> a win-only slip (fewer than 5 runners)
//   {"singles", "1", "auto", "0", ...} -> Settle "the terms by field size need the runners, 1 to 999, not \"0\""
//   {"singles", "1", "1/5:3", "8", ...} -> a Settle error
//       "the runners are for the terms by field size (auto), not for terms \"1/5:3\""
Result<Slip> ReadSlip(const SlipTexts& texts, char separator);

// A unit stake: an amount in whole cents as ReadAmount reads it (odds/cents.h),
// above 0; a Settle error that names it by `name` otherwise.
//   ReadUnitStake("2.50", "the unit stake", '.') -> 5/2
//   ReadUnitStake("0", "the unit stake", '.') -> Settle "the unit stake \"0\" is not above 0"
//   ReadUnitStake("1.005", "Unit stake", '.') -> Settle "Unit stake \"1.005\" is not an amount in whole cents"
//   ReadUnitStake("20000000000000", "the unit stake", '.') -> a Settle error
//       "the unit stake \"20000000000000\" is above the largest amount, 10000000000000.00"
//   ReadUnitStake("1.000", "the unit stake", ',') -> Settle "the unit stake \"1.000\" may hold a
//       thousands separator: write the amount with ',' as its decimal mark and no thousands separator"
Result<mpq_class> ReadUnitStake(std::string_view text, std::string_view name, char separator);

} // namespace kestrane
