#pragma once
// The Lay and Hedge window's computation: its fields read as the other
// calculators read theirs, the exchange sums, and what the window shows.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kestrane {

// The window's fields in window order, each with its caption, which is also
// the name a screen reader speaks.
inline constexpr std::array<FieldName, 19> kLayHedgeFields{{
    {"EditBackStake", "Back stake"},
    {"EditBackOdds", "Back odds"},
    {"EditLayOdds", "Lay odds"},
    {"EditCommission", "Commission (%)"},
    {"ComboKind", "Bet kind"},
    {"EditLayStake", "Lay stake"},
    {"EditLiability", "Liability"},
    {"EditIfBackWins", "Profit if back wins"},
    {"EditIfLayWins", "Profit if lay wins"},
    {"EditKept", "Free bet kept (%)"},
    {"ComboOpen", "Open bet"},
    {"EditOpenStake", "Open stake"},
    {"EditOpenOdds", "Open odds"},
    {"EditCurrentOdds", "Current odds"},
    {"CheckExchange", "Both bets on the exchange"},
    {"EditHedgeStake", "Hedge stake"},
    {"EditHedgeLiability", "Hedge liability"},
    {"EditIfWins", "Profit if it wins"},
    {"EditIfLoses", "Profit if it loses"},
}};

// The bet kinds in the order "Bet kind" lists them, and the open bets in the
// order "Open bet" lists them.
inline constexpr std::array<const char*, 3> kBetKinds{"Qualifying bet", "Free bet, stake not returned",
                                                     "Free bet, stake returned"};
inline constexpr std::array<const char*, 2> kOpenBets{"Back", "Lay"};

// What a button does: the outcome that ApplyOutcome applies (every result
// field of its part emptied first; a field whose text does not read warned
// about and emptied; the results written), then a warning that empties
// nothing for figures the sums refuse, then the colours of the profits.
struct LayHedgeOutcome {
    Outcome outcome;
    std::optional<std::string> refusal;
    std::vector<ColourWrite> colours;
};

struct LayTexts {
    std::string back_stake, back_odds, lay_odds, commission;
    int kind = 0; // index into kBetKinds
};

struct HedgeTexts {
    int open = 0; // index into kOpenBets
    std::string stake, odds, current, commission;
    bool both_on_exchange = false;
};

// "Calculate Lay". Prices are read exactly, as `kestrane-calc lay` reads
// them. A field that is empty, or holds a price the exact reader refuses (a
// whole number from -99 to 99, which is no US price), gives no result and is
// named in the refusal.
//   LayWindowOutcome({"10", "8.8", "7.8", "0", 0}, '.') -> EditLayStake 11.28, EditLiability 76.70,
//       EditIfBackWins 1.30, EditIfLayWins 1.28, both light green
//   LayWindowOutcome({"10", "x", "7.8", "0", 0}, '.')
//       -> warning {"EditBackOdds", "x is an invalid value\rExample: +200 or -150"}, no writes
//   LayWindowOutcome({"10", "3.0", "1.04", "5", 0}, '.') -> no writes, refusal
//       "the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000"
//   LayWindowOutcome({"", "5", "7.8", "0", 0}, '.') -> no writes, refusal "Back stake is empty\rBack odds \"5\":
//       US odds run from +100 up and from -100 down; write 5.0 for EU odds"
LayHedgeOutcome LayWindowOutcome(const LayTexts& texts, char separator);

// "Calculate Hedge", with the commission of the lay part's field.
//   HedgeWindowOutcome({0, "10", "8.8", "7.8", "0", false}, '.') -> EditHedgeStake 11.28,
//       EditHedgeLiability 76.70, EditIfWins 1.30, EditIfLoses 1.28, both light green
LayHedgeOutcome HedgeWindowOutcome(const HedgeTexts& texts, char separator);

} // namespace kestrane
