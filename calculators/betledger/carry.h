#pragma once
// "Add to ledger" in the other Tools windows: their bet carried over to the
// Bet Ledger's Add Bet form, the ledger window opened (made on first use) by
// whoever set the opener: the frame, at start-up.

#include "ledger/betrow.h"

#include <functional>

namespace kestrane {

class TFormBetLedger;

// How the ledger window is brought up and found; nullptr where there is none.
using LedgerOpener = std::function<TFormBetLedger*()>;
void SetLedgerOpener(LedgerOpener opener);

// Opens the Bet Ledger with `row` in its Add Bet form (not yet added: the
// user completes and adds it). Without an opener, nothing happens.
//   CarryToLedger(SettlerRow(texts, now)) -> Tools > Bet Ledger in front, its form holding the slip
void CarryToLedger(const ledger::BetRow& row);

// The local time as the ledger's date column reads it: "2021-01-02 15:04".
std::string NowPlaced();

} // namespace kestrane
