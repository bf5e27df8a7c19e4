#pragma once
// The Bet Settler's "Settle Bet", without the window: the slip as its fields
// hold it, settled, and what the window shows of the settlement.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <string>
#include <vector>

namespace kestrane {

// The legs the window holds.
inline constexpr int kSettlerLegs = 8;

// One leg row: the price, the result as its list names it (won, placed,
// lost, void, open, half-won, push, half-lost), and the position, dead heat
// and Rule 4 fields, empty when not used.
struct SettlerLegTexts {
    std::string price{};
    std::string result = "won";
    std::string position{};
    std::string dead_heat{};
    std::string rule4{};
};

struct SettlerTexts {
    std::string bet{};        // a bet type's name, as the list shows it
    std::string unit_stake{};
    bool each_way = false;
    std::string fraction{};   // the place fraction, as 1/5
    std::string places{};
    std::array<SettlerLegTexts, kSettlerLegs> legs{};
};

// The result fields, the profit's colour and the working list.
struct SettlerOutcome {
    Outcome outcome;
    std::vector<std::string> working; // one text per line; empty when nothing settled
};

// The slip settled, built from the fields as they are (no leg text is made
// and read back). The result fields are emptied first; a price that does not
// read in its notation warns and is emptied, and nothing is settled; a slip
// that cannot be settled shows why in the error box, naming the field as the
// window shows it and the limits the window has, and changes no field it
// does not own. Otherwise the lines (and, each way, the bets: two a line),
// total stake, returns, maximum returns and profit, money with two decimals,
// are written, the profit on green when above 0 and on red otherwise, and
// every line goes to the working.
//   trixie, 10, three legs at 5/1 won -> Lines 4, Total stake 40.00, Returns 3240.00, Maximum 3240.00,
//       Profit 3200.00 (green)
//   singles each way 1/5:3, 10, 8/1 placed -> Lines "1 (2 bets)", Total stake 20.00, Returns 26.00
//   price 1 "5//1" -> warning "5//1 is an invalid value\rExample: 4/5 or 2/1", EditPrice1 emptied
//   price 1 "-99" -> error box "Price 1 \"-99\": US odds run from +100 up and from -100 down."
//   yankee on one leg -> error box "a yankee takes 4 legs, not 1."
//   doubles on one leg -> error box "doubles take 2 to 8 legs, not 1."
//   Rule 4 1 "95" -> error box "Rule 4 1 \"95\" is not 0 to 90 pence in the pound."
//   each way with Fraction ":3" -> error box "Fraction \":3\" is not a part of the odds up to 1, as 1/5."
//   Unit stake "0" -> error box "Unit stake \"0\" is not above 0."
SettlerOutcome SettleBetOutcome(const SettlerTexts& texts, char separator);

} // namespace kestrane
