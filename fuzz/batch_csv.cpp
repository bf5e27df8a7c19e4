// kestrane-calc's CSV batch on any input: the output is valid CSV that starts
// with the command's header row, every row has exactly the command's columns,
// rows come out no more often than input rows go in, row errors name rows in
// increasing order, and the run reports failure exactly when some row gave one.

#include "fuzz/checks.h"

#include "cli/commands/commands.h"
#include "cli/csvbatch.h"
#include "cli/csvrow.h"

#include <csv.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

struct Rows {
    std::vector<Row> rows;
    Row row;
};

// The output read back with libcsv in strict mode: it must read without fault.
std::vector<Row> ReadBack(const std::string& text, char delimiter)
{
    Rows read;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const auto field = [](void* text, std::size_t size, void* data) {
        static_cast<Rows*>(data)->row.emplace_back(static_cast<const char*>(text), size);
    };
    const auto row_end = [](int, void* data) {
        Rows& rows = *static_cast<Rows*>(data);
        rows.rows.push_back(std::move(rows.row));
        rows.row.clear();
    };
    const std::size_t taken = csv_parse(&parser, text.data(), text.size(), field, row_end, &read);
    KESTRANE_FUZZ_CHECK(taken == text.size(), "output not valid CSV at byte " + std::to_string(taken));
    KESTRANE_FUZZ_CHECK(csv_fini(&parser, field, row_end, &read) == 0, "output ends inside quotes");
    csv_free(&parser);
    return read.rows;
}

// Line ends (CRLF once), and a last line without one: no input gives more rows.
std::size_t Lines(const std::string& text)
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
    const auto& commands = cli::AllCommands();
    const cli::Command& command = *commands[data[0] % commands.size()];
    const char separator = (data[1] & 1) ? ',' : '.';
    static constexpr char kDelimiters[] = {',', ';', '\t', '|'};
    const char delimiter = kDelimiters[(data[1] >> 1) % 4];
    const std::string text{reinterpret_cast<const char*>(data + 2), size - 2};

    std::istringstream in{text};
    std::ostringstream out;
    // One pair of blocks for every run, as one long batch would have.
    static cli::CsvBatchBlocks blocks;
    const int status = cli::RunCsvBatch(command, separator, delimiter, in, out, blocks);

    // Each command's header, made once: it depends on the command alone.
    static std::map<const cli::Command*, const std::vector<std::string>> headers;
    auto header = headers.find(&command);
    if (header == headers.end())
        header = headers.emplace(&command, cli::CsvColumns(command.csv)).first;
    const std::vector<std::string>& columns = header->second;
    const std::string output = std::move(out).str();
    const std::vector<Row> rows = ReadBack(output, delimiter);
    KESTRANE_FUZZ_CHECK(!rows.empty() && rows[0] == columns, fuzz::Quote(output.substr(0, 200)));
    KESTRANE_FUZZ_CHECK(rows.size() - 1 <= Lines(text), std::to_string(rows.size() - 1) + " rows out");

    long last_error_row = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        KESTRANE_FUZZ_CHECK(rows[r].size() == columns.size(), "row " + std::to_string(r) + " has "
                                                                  + std::to_string(rows[r].size()) + " cells");
        const std::string& error = rows[r].back();
        if (error.rfind("row ", 0) != 0)
            continue;
        // A row error fills nothing else.
        for (std::size_t c = 0; c + 1 < columns.size(); ++c)
            KESTRANE_FUZZ_CHECK(rows[r][c].empty(), fuzz::Quote(error));
        const long number = std::stol(error.substr(4));
        KESTRANE_FUZZ_CHECK(number > last_error_row, fuzz::Quote(error));
        last_error_row = number;
    }
    KESTRANE_FUZZ_CHECK(status == (last_error_row > 0 ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
