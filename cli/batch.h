#pragma once
// The machine interface: JSON Lines in, JSON Lines out.

#include "cli/command.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace kestrane::cli {

// Runs `command` on every line of `in`. A line is a JSON array of the window's
// field texts in window order; trailing fields left out get the window's start
// texts. Each line gives one JSON object line on `out`, in input order. A line
// that is not an array of strings, has more fields than the window, or holds
// texts no window can hold, or a NUL or a byte that is not UTF-8 gives
// {"error": "..."} and the batch goes on. A read error (`in` turns bad) ends
// the batch; the lines read before it keep their output.
// Memory stays the same whatever the number of lines; output is written in
// large blocks, not line by line.
// Returns 1 when any line gave an error object, a read failed or the output
// failed, else 0.
//   convert: ["4/6"] -> {"labels":["EU Odds = 1.67","UK Odds = 2/3","US Odds = -150"],"warning":null}
//   convert: [4]     -> {"error":"field 1 is not a string"}
//   convert: [<NUL>"4/6"] -> {"error":"byte 2 of the line is a NUL"}
int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out);

// How a batch runs besides its command and separator.
struct BatchOptions {
    // The threads that work the records: blocks of records are worked side by
    // side and written in input order, the same bytes whatever the number.
    unsigned jobs = 1;
    // Each record's values (Command::values) in place of its result.
    bool values = false;
};

// RunBatch, as the options ask.
//   convert, values: ["4/6"] -> {"eu":1.6666666666666667,"uk":"2/3","us":"-150","warning":null}
int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out,
             const BatchOptions& options);

// The size of the blocks batch output is handed to the stream in, and a CSV
// batch's input read in.
inline constexpr std::size_t kBatchBlockSize = 1 << 16;

// RunBatch, gathering its output in `block` and handing it to `out` whenever
// it holds `block_size` bytes or more. A caller that runs many short batches
// (a fuzzer) passes the same string to each, so the block is sized once
// instead of once a batch, and may ask for small blocks, so that a short
// batch hands over several. The same output and result.
int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out, std::string& block,
             std::size_t block_size = kBatchBlockSize);

// One record of any batch form: the fields, with the trailing ones left out
// filled in with the window's start texts, go through `command` and its result
// is written to `out`. Returns the message when the record cannot be taken
// (more fields than the window has, texts no window can hold); whatever was
// written is then to be dropped. `record` names a record in the message.
//   convert {"a", "b"}, "line" -> "too many fields: convert takes at most 1, the line has 2"
//   arbitrage {"5"}              -> "the outcome count must be 2, 3 or 4, not \"5\""
std::optional<std::string> RunRecord(const Command& command, char separator, std::string_view record,
                                     Fields& fields, ResultWriter& out);
// The same with `write` in place of command.result (command.values, say).
std::optional<std::string> RunRecord(const Command& command, ResultFunction write, char separator,
                                     std::string_view record, Fields& fields, ResultWriter& out);

// The function a batch writes each record with, as the options ask: the
// result, or the values.
ResultFunction BatchWriter(const Command& command, const BatchOptions& options);

} // namespace kestrane::cli
