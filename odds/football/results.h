#pragma once
// A season's results read from CSV: the teams and each match's score.

#include "odds/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::football {

struct MatchResult {
    std::int32_t day = 0; // days since 1970-01-01
    int home = 0;         // index into ResultsTable::teams
    int away = 0;
    int home_goals = 0;
    int away_goals = 0;
};

struct ResultsTable {
    std::vector<std::string> teams; // in order of first appearance
    std::vector<MatchResult> matches;

    // The team's index, or -1.
    int TeamIndex(std::string_view name) const;
};

// A date as dd/mm/yyyy (or dd/mm/yy, 20yy), or yyyy-mm-dd, in days since 1970-01-01.
//   ReadDate("2015-08-08") -> 16655   ReadDate("08/08/2015") -> 16655   ReadDate("08/08/15") -> 16655
//   ReadDate("2015-02-30") -> Input error "date \"2015-02-30\" is not a day (dd/mm/yyyy or yyyy-mm-dd)"
Result<std::int32_t> ReadDate(std::string_view text);

// The results of a CSV text (RFC 4180 quoting, a byte-order mark allowed),
// its columns found by the header: Date,home,visitor,hgoal,vgoal or
// football-data's Date,HomeTeam,AwayTeam,FTHG,FTAG, in any order among
// others (names in any case), blank rows skipped. All or nothing: one bad
// row refuses the file, its row named (the header is row 1).
//   ReadResults("Date,home,visitor,hgoal,vgoal\n2015-08-08,Arsenal,West Ham,0,2\n")
//       -> teams {Arsenal, West Ham}, one match {16655, 0, 1, 0, 2}
//   ReadResults("Date,Home,Away\n")
//       -> Input error "results: no columns Date,home,visitor,hgoal,vgoal or
//          Date,HomeTeam,AwayTeam,FTHG,FTAG in the header"
//   ReadResults(header + "2015-08-08,A,B,-1,2\n")
//       -> Input error "results row 2: hgoal \"-1\" is not a number of goals (a whole number from 0 to 99)"
Result<ResultsTable> ReadResults(std::string_view csv);

} // namespace kestrane::football
