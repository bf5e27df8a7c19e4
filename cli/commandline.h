#pragma once
// kestrane-calc's command line: which command runs, in which form, on what.
// The parser's headers cost seconds in every file that includes them, so this
// is the one file that does.

#include "cli/command.h"
#include "cli/csvbatch.h"
#include "cli/ledger/ledgercommand.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrane::cli {

enum class Form { kPlain, kBatch, kCsvBatch, kCompletions };

struct Request {
    const Command* command = nullptr;
    Form form = Form::kPlain;
    std::vector<Fields> runs; // the plain form's calculations, in order
    bool json = false;        // the plain form's values, one JSON object per calculation
    char separator = '.';     // as given, else the locale's
    char delimiter = ',';     // the CSV batch's: as given, else DefaultDelimiter(separator)
    // The batch's inputs in order ("-" for standard input); none for standard input alone.
    std::vector<std::string> files;
    CsvBatchOptions batch; // jobs, values, and the CSV batch's layout
    std::string shell;     // completions: bash, zsh or fish
    std::optional<LedgerRequest> ledger; // a ledger command instead of a calculator's
};

// The request the command line makes. When it asks for help or the version, or
// is not one the parser accepts, the parser's text is printed (help and version
// on `out`, the rest on `err`) and the exit status is returned instead: 0 for
// help and version, 2 for a usage error.
//   convert 4/6 +200 -> convert, plain, runs {"4/6"}, {"+200"}
//   kelly --probability 60 --bankroll 1000 2 -> kelly, plain, runs {"60", "1000", "1", "2"}
//   --separator , batch --csv convert -> convert, CSV batch, separator ',', delimiter ';'
//   convert -> 2, after "TEXT is required" and the usage hint on standard error
//   conver 4/6 -> 2, after "kestrane-calc: `conver` is not a command; did you mean `convert`?"
//   batch --jobs 4 --values fair books.jsonl -> fair, batch, 4 jobs, values, files {"books.jsonl"}
std::variant<Request, int> ParseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace kestrane::cli
