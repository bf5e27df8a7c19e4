#pragma once
// One bet of the ledger: a slip in the settlement grammar (any bet type, each
// way, legs with their results) or an exchange bet (back or lay, with
// commission), with where and when it was placed and, per leg, the closing
// book that closing line value is measured against.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::ledger {

enum class Side { kSlip, kBack, kLay };

struct LedgerLeg {
    std::string price;     // as typed: "5/1", "2.37", "+150"
    std::string price_num; // the exact EU odds in lowest terms, numerator and denominator
    std::string price_den;
    std::string result = "open"; // the leg's result in the settlement grammar: "won", "placed pos=3 dh=2", "void"
    std::string closing;   // the closing book's prices apart by blanks, or ""
    int outcome = 0;       // which of them this leg is, from 1; 0 when no book
};

struct Bet {
    std::int64_t id = 0;
    std::string placed; // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM"
    std::string bookmaker;
    std::string sport;
    std::string event;
    std::string market;
    std::string selection;
    std::string note;
    std::vector<std::string> tags;
    Side side = Side::kSlip;
    std::string bet_type = "singles"; // a slip's bet type; "singles" for an exchange bet
    std::int64_t stake_cents = 0;     // a slip's stake a line; an exchange bet's backer's stake
    std::string terms;                // a slip's each-way terms "F:P", or "" for win only
    std::string rounding = "down";    // how the returns round: "down" or "nearest"
    int commission = 0;               // an exchange's, on net winnings, in hundredths of a per cent
    std::vector<LedgerLeg> legs;

    // What the settlement engine makes of it (SettleBet):
    std::int64_t total_stake_cents = 0; // every line's stake; a lay's liability
    std::int64_t returns_cents = 0;     // the returns so far, rounded as the bet says
    bool settled = false;               // nothing left to win or lose

    std::int64_t ProfitCents() const { return returns_cents - total_stake_cents; }
};

// The name of a side as stored and typed: "slip", "back", "lay".
const char* SideName(Side side);
// The side a stored name gives; any other name is a slip.
//   SideStored("lay") -> kLay   SideStored("slip") -> kSlip
Side SideStored(std::string_view name);

} // namespace kestrane::ledger
