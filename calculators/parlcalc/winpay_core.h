#pragma once
// The Parlay Calculator's presenter: its fields, and the engine's win pay
// (engine/winpay.h) as the text the window writes.

#include "calculators/common/fieldwrite_core.h"
#include "engine/winpay.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane {

inline constexpr int kParlayLegs = static_cast<int>(engine::kParlayLegs);

// The window's fields in window order, each with the caption beside it.
inline constexpr std::array<FieldName, kParlayLegs + 2> kParlayFields{{
    {"Edit1", "Leg 1"},   {"Edit2", "Leg 2"},   {"Edit3", "Leg 3"},   {"Edit4", "Leg 4"},   {"Edit5", "Leg 5"},
    {"Edit6", "Leg 6"},   {"Edit7", "Leg 7"},   {"Edit8", "Leg 8"},   {"Edit9", "Leg 9"},   {"Edit10", "Leg 10"},
    {"Edit11", "Leg 11"}, {"Edit12", "Leg 12"}, {"Edit13", "Leg 13"}, {"Edit14", "Leg 14"}, {"EditS", "Wager"},
    {"EditWP", "Win Pay"},
}};
// Where the fields of kParlayFields stand; leg i follows at kParlayLeg + i.
inline constexpr std::size_t kParlayLeg = 0;
inline constexpr std::size_t kParlayWager = kParlayLegs;
inline constexpr std::size_t kParlayWinPay = kParlayLegs + 1;

// engine::ParlayWinPay's win pay as its text. legs are the fourteen leg fields
// as read by EditToDec (0 for an empty or rejected field, which counts as 1);
// the wager text is read as a decimal number. Never fails: a wager that does
// not read and any failure of the arithmetic give "0".
//   CalcWinPay({2.5, 1.8, 1 + 100.0 / 150, 2.2, 0...}, "10", '.') -> "165"
//   CalcWinPay({1.91, 0...}, "", '.') -> "0"
std::string CalcWinPay(const std::array<double, kParlayLegs>& legs, std::string_view wager, char separator);

// The texts the calculation reads: the wager field and the fourteen legs.
struct ParlayTexts {
    std::string wager = "0";
    std::array<std::string, kParlayLegs> legs;
};

// "Calculate Win Pay": EditWP emptied, so that no stale win pay stands beside
// a leg warning; the legs read in order (a leg that does not read warns, is
// emptied and counts as 1); then CalcWinPay written into EditWP. Always
// Complete: a failure shows "0".
//   WinPayOutcome({"10", {"2.5", "4/5", "-150", "+120"}}, '.') -> cleared EditWP, EditWP "165"
//   WinPayOutcome({"20", {"2.5", "1/", "0.0"}}, '.')
//       -> cleared EditWP, warning {"Edit2", "1/ is an invalid value\rExample: 4/5 or 2/1"}, EditWP "50"
//   WinPayOutcome({"", {"1.91"}}, '.') -> cleared EditWP, EditWP "0"
Outcome WinPayOutcome(const ParlayTexts& texts, char separator);

} // namespace kestrane
