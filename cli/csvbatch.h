#pragma once
// The spreadsheet interface: CSV in, CSV out.

#include "cli/batch.h"
#include "cli/command.h"
#include "cli/csvlayout.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace kestrane::cli {

// Runs `command` on every row of the CSV text `in` (RFC 4180: quoted fields,
// doubled quotes, line breaks inside quotes, CRLF, LF or CR line ends, an
// optional UTF-8 byte-order mark) whose fields are split by `delimiter`. A row
// holds the window's field texts in window order; trailing fields left out get
// the window's start texts (a blank line leaves them all out), and so does an
// empty field. A first row whose every field names its input column (blanks
// around it and case aside: "odds", "Outcomes") is a header and is skipped.
// `out` gets the header row of the command's output columns, then one row per
// input row, in input order. A row with more fields than the window, with
// texts no window can hold, a NUL or a byte that is not UTF-8, or that is not
// valid CSV (a quote inside an unquoted field, text after a closing quote, a
// quote never closed) fills only the "error" column, "row N: ..." with N
// counted from the file's first row, and the batch goes on at the next line
// end (CR, LF or CRLF). A read error (`in` turns bad) ends the batch; the rows
// read whole before it keep their output.
// Memory stays the same whatever the number of rows; output is written in
// large blocks.
// Returns 1 when any row gave an error, a read failed or the output failed, else 0.
//   convert, ',': 4/6 -> eu,uk,us,warning,error
//                        EU Odds = 1.67,UK Odds = 2/3,US Odds = -150,,
//   convert, ',': 4/6,2 -> ,,,,"row 2: too many fields: convert takes at most 1, the row has 2"
int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out);

// The blocks a CSV batch reads into and gathers its output in. A caller that
// runs many short batches (a fuzzer) keeps one and passes it to each, so the
// blocks are made once instead of once a batch, and may ask for small blocks,
// so that a short batch takes several reads and hands over several blocks.
struct CsvBatchBlocks {
    std::string input;
    std::string output;
    // The bytes of each read, and of output gathered before it is handed
    // over; at least those of a byte-order mark, which is looked for in the first read.
    std::size_t size = kBatchBlockSize;
};

// RunCsvBatch, with the blocks given: the same output and result.
int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out,
                CsvBatchBlocks& blocks);

// A CSV batch besides its command, separator and delimiter.
struct CsvBatchOptions {
    BatchOptions batch;
    // Where not empty, the sheet is the user's: its first row names its
    // columns, each row's fields come from the columns and constants the
    // layout names, and the output row is the input row (padded to the
    // header's width) followed by the result's columns (CsvLayoutCells), each
    // named "<command>_<column>". A row wider than the header is refused.
    //   fair, odds_1..3 from PSCH, PSCD, PSCA, method shin:
    //   Div,PSCH,PSCD,PSCA -> Div,PSCH,PSCD,PSCA,fair_probability_1,...,fair_margin,fair_parameter,fair_error
    CsvLayout layout;
};

// One output sheet from one or more input sheets read in turn; with a layout,
// each input's header must name the columns the first one's does.
class CsvBatch {
public:
    CsvBatch(const Command& command, char separator, char delimiter, const CsvBatchOptions& options,
             std::ostream& out, CsvBatchBlocks& blocks);
    ~CsvBatch();
    CsvBatch(const CsvBatch&) = delete;
    CsvBatch& operator=(const CsvBatch&) = delete;

    // Reads one sheet to its end or its first read error. `name`, where not
    // empty, starts each of its row errors: "bets.csv row 3: ...". Throws
    // std::runtime_error for a header that lacks a column the layout names
    // (nothing of that sheet is then written).
    void Read(std::istream& in, std::string_view name = {});

    // Writes what is left; the exit status: 1 when a row gave an error, a read
    // failed or the output failed, else 0.
    int Finish();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// RunCsvBatch as the options ask.
int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out,
                const CsvBatchOptions& options);

// What is wrong with a --delimiter text under the decimal separator
// `separator`, or "" when it is one printable ASCII character (or a tab) that
// no number text holds: not a quote, a digit, a sign, '/' or the separator.
//   DelimiterProblem(";", '.') -> ""   DelimiterProblem("\"", '.') -> "the delimiter cannot be a quote"
//   DelimiterProblem(",", ',') -> "the delimiter cannot be ',': number texts hold it"
//   DelimiterProblem("\xFF", '.') -> "the delimiter must be one printable ASCII character or a tab"
//   DelimiterProblem("", '.') -> "the delimiter must be one printable ASCII character or a tab"
std::string DelimiterProblem(const std::string& text, char separator);

// The delimiter a sheet uses where none is given: ';' where the decimal
// separator is ',' (as spreadsheets do, so that 1,67 stays one field), else ','.
char DefaultDelimiter(char separator);

} // namespace kestrane::cli
