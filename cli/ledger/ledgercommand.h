#pragma once
// kestrane-calc ledger: the bet ledger from the command line. The parser
// (cli/commandline.cpp) fills a LedgerRequest; RunLedger carries it out.

#include "ledger/betrow.h"
#include "ledger/scores.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::cli {

enum class LedgerAction { kAdd, kImport, kList, kResult, kSettle, kEdit, kDelete, kStats, kExport, kBackup, kHistory };

struct LedgerRequest {
    LedgerAction action = LedgerAction::kList;
    std::string file;                 // --file; DefaultLedgerPath() when empty
    // add and edit: the columns given, by the import file's names
    std::array<std::optional<std::string>, ledger::kColumns.size()> columns{};
    std::vector<std::string> legs;    // --leg, one a leg, instead of legs "a;b"
    std::int64_t id = 0;              // result, settle, edit, delete, history
    int leg = 1;                      // result: which leg
    std::vector<std::string> results; // result: one; settle: one a leg
    std::string path;                 // import's file ("-": standard input), export's ("": standard output), backup's
    char separator = '.';           // of the amounts shown plainly
    bool json = false;
    bool yes = false;                 // delete without asking
    std::string method = "basic";     // the margin method of fair closing line value
    std::string by;                   // stats: group field
    ledger::Filter filter;            // list and stats
};

// Runs the request; the exit status: 0 done, 1 refused (the reason on `err`),
// 2 a usage error found only now (a delete that cannot ask).
//   add --date 2021-01-02 --stake 10 --odds 2.37 --result won -> "bet 1 added: returns 23.70, profit 13.70"
//   import bets.csv with a bad third row -> 1, "kestrane-calc ledger: row 3: stake \"ten\" ...; nothing was imported"
//   stats --json -> {"bets":1,"stake":"10.00","returns":"23.70","profit":"13.70","roi":1.37,...}
int RunLedger(const LedgerRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace kestrane::cli
