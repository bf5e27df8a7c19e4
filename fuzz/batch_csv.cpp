// kestrane-calc's CSV batch on any input: the output is valid CSV that starts
// with the command's header row, every row has exactly the command's columns,
// rows come out no more often than input rows go in, row errors name rows in
// increasing order, and the run reports failure exactly when some row gave one.

#include "fuzz/blocksize.h"
#include "fuzz/checks.h"
#include "fuzz/streams.h"

#include "cli/commands/commands.h"
#include "cli/csvbatch.h"
#include "cli/csvrow.h"

#include <csv.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The output read back with libcsv in strict mode, each row checked as it
// ends: the first is the command's header row, every other has exactly its
// columns, and a row error fills nothing else and names a later row than the
// one before. Each cell is checked as it is read, so that only a last cell
// that may be a row error is kept, in a text kept from one run to the next.
class ReadBack {
public:
    ReadBack(const std::vector<std::string>& columns, const std::string& output, std::string& last)
        : columns_(columns)
        , output_(output)
        , last_(last)
    {
    }

    // Reads the whole output, which must read without fault.
    void Read(char delimiter)
    {
        csv_parser parser;
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
        const std::size_t taken = csv_parse(&parser, output_.data(), output_.size(), OnField, OnRowEnd, this);
        KESTRANE_FUZZ_CHECK(taken == output_.size(), "output not valid CSV at byte " + std::to_string(taken));
        KESTRANE_FUZZ_CHECK(csv_fini(&parser, OnField, OnRowEnd, this) == 0, "output ends inside quotes");
        csv_free(&parser);
    }

    std::size_t rows = 0;
    long last_error_row = 0;

private:
    static void OnField(void* text, std::size_t size, void* data)
    {
        static_cast<ReadBack*>(data)->Field(std::string_view(static_cast<const char*>(text), size));
    }

    static void OnRowEnd(int, void* data)
    {
        ReadBack& read = *static_cast<ReadBack*>(data);
        read.CheckRow();
        read.count_ = 0;
        read.header_ = true;
        read.filled_before_last_ = false;
        read.last_filled_ = false;
        read.last_is_error_ = false;
        ++read.rows;
    }

    void Field(std::string_view cell)
    {
        if (rows == 0)
            header_ = header_ && count_ < columns_.size() && columns_[count_] == cell;
        // The cell before this one is not the last.
        filled_before_last_ = filled_before_last_ || last_filled_;
        last_filled_ = !cell.empty();
        last_is_error_ = cell.substr(0, 4) == "row ";
        if (last_is_error_)
            last_ = cell;
        ++count_;
    }

    void CheckRow()
    {
        if (rows == 0) {
            KESTRANE_FUZZ_CHECK(header_ && count_ == columns_.size(), kestrane::fuzz::Quote(output_.substr(0, 200)));
            return;
        }
        KESTRANE_FUZZ_CHECK(count_ == columns_.size(), "row " + std::to_string(rows) + " has "
                                                           + std::to_string(count_) + " cells");
        if (!last_is_error_)
            return;
        // A row error fills nothing else.
        KESTRANE_FUZZ_CHECK(!filled_before_last_, kestrane::fuzz::Quote(last_));
        long number = 0;
        const bool numbered = std::from_chars(last_.data() + 4, last_.data() + last_.size(), number).ec == std::errc();
        KESTRANE_FUZZ_CHECK(numbered && number > last_error_row, kestrane::fuzz::Quote(last_));
        last_error_row = number;
    }

    const std::vector<std::string>& columns_;
    const std::string& output_;
    std::string& last_;              // the row's last cell, when it may be a row error
    std::size_t count_ = 0;          // cells of the row being read
    bool header_ = true;             // the cells so far are the header's (first row only)
    bool filled_before_last_ = false; // a cell before the last one is filled
    bool last_filled_ = false;
    bool last_is_error_ = false;     // the last cell so far starts "row "
};

// Line ends (CRLF once), and a last line without one: no input gives more rows.
std::size_t Lines(std::string_view text)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        ++lines;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size < 2)
        return 0;
    const auto& commands = cli::BatchCommands();
    const cli::Command& command = *commands[data[0] % commands.size()];
    const char separator = (data[1] & 1) ? ',' : '.';
    static constexpr char kDelimiters[] = {',', ';', '\t', '|'};
    const char delimiter = kDelimiters[(data[1] >> 1) % 4];
    const std::string_view text{reinterpret_cast<const char*>(data + 2), size - 2};

    // One pair of blocks for every run, as one long batch would have, and
    // one output block: the fuzzer's streams copy nothing.
    static cli::CsvBatchBlocks blocks;
    blocks.size = fuzz::BlockSize(data[1] >> 3);
    static std::string output;
    fuzz::TextIn in{text};
    fuzz::TextOut out{output};
    const int status = cli::RunCsvBatch(command, separator, delimiter, in, out, blocks);

    // Each command's header, made once: it depends on the command alone.
    static std::map<const cli::Command*, const std::vector<std::string>> headers;
    auto header = headers.find(&command);
    if (header == headers.end())
        header = headers.emplace(&command, cli::CsvColumns(command.csv)).first;
    static std::string last;
    ReadBack read(header->second, output, last);
    read.Read(delimiter);
    KESTRANE_FUZZ_CHECK(read.rows > 0, fuzz::Quote(output.substr(0, 200)));
    KESTRANE_FUZZ_CHECK(read.rows - 1 <= Lines(text), std::to_string(read.rows - 1) + " rows out");
    KESTRANE_FUZZ_CHECK(status == (read.last_error_row > 0 ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
