#pragma once
// The spreadsheet interface: CSV in, CSV out.

#include "cli/batch.h"
#include "cli/command.h"

#include <iosfwd>
#include <string>

namespace kestrane::cli {

// Runs `command` on every row of the CSV text `in` (RFC 4180: quoted fields,
// doubled quotes, line breaks inside quotes, CRLF, LF or CR line ends, an
// optional UTF-8 byte-order mark) whose fields are split by `delimiter`. A row
// holds the window's field texts in window order; trailing fields left out get
// the window's start texts (a blank line leaves them all out). A first row
// whose every field names its input column (blanks around it and case aside:
// "odds", "Outcomes") is a header and is skipped.
// `out` gets the header row of the command's output columns, then one row per
// input row, in input order. A row with more fields than the window, with
// texts no window can hold, a NUL or a byte that is not UTF-8, or that is not
// valid CSV (a quote inside an unquoted field, text after a closing quote, a
// quote never closed) fills only the "error" column, "row N: ..." with N
// counted from the file's first row, and the batch goes on at the next line
// end (CR, LF or CRLF). A read error (`in` turns bad) ends the batch; the rows
// read before it keep their output.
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

// What is wrong with a --delimiter text under the decimal separator
// `separator`, or "" when it is one printable ASCII character (or a tab) that
// no number text holds: not a quote, a digit, a sign, '/' or the separator.
//   DelimiterProblem(";", '.') -> ""   DelimiterProblem("\"", '.') -> "the delimiter cannot be a quote"
//   DelimiterProblem(",", ',') -> "the delimiter cannot be ',': number texts hold it"
//   DelimiterProblem("\xFF", '.') -> "the delimiter must be one printable ASCII character or a tab"
std::string DelimiterProblem(const std::string& text, char separator);

// The delimiter a sheet uses where none is given: ';' where the decimal
// separator is ',' (as spreadsheets do, so that 1,67 stays one field), else ','.
char DefaultDelimiter(char separator);

} // namespace kestrane::cli
