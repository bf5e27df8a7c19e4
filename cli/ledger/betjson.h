#pragma once
// How the ledger's command shows a bet and the scores: one line, or JSON.

#include "ledger/bet.h"
#include "ledger/scores.h"
#include "odds/margin/method.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kestrane::cli {

// One bet on one line, its parts apart by " | ".
//   "1 | 2021-01-02 15:00 | B365 | Fulham v Arsenal | Arsenal | singles | 2.37 won | stake 10.00 | returns 23.70 | profit 13.70"
std::string BetLine(const ledger::Bet& bet, char separator);

// One bet as a JSON object: every column, the legs with their exact prices,
// the settlement's money as exact decimal texts, and its closing line value
// by `method` (null where it has none).
//   {"id":1,"date":"2021-01-02","bookmaker":"B365",...,"legs":[{"price":"2.37","exact":"237/100",
//    "result":"won","closing":"2.25 3.40 3.32","outcome":1}],"stake":"10.00","returns":"23.70",
//    "profit":"13.70","settled":true,"clv_raw":0.0533...,"clv_fair":0.0130...}
nlohmann::json BetJson(const ledger::Bet& bet, MarginMethod method);

// The scores as JSON: money as exact decimal texts, ratios as numbers (null where there is none).
//   {"bets":1,"settled":1,"open":0,"stake":"10.00","returns":"23.70","profit":"13.70","roi":1.37,...}
nlohmann::json ScoresJson(const ledger::Scores& scores);

} // namespace kestrane::cli
