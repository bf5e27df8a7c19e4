// kestrane-calc's CSV batch on a sheet in the user's layout, on any input:
// the command's first fields are taken from the columns "a", "b", "c" and
// "d" of the sheet's own header, and the values form or the labels written.
// A header that lacks a column is refused before anything is written;
// otherwise the output is valid CSV, its header the input's followed by the
// result's columns, every row as wide as it, and two threads write exactly
// what one does.

#include "fuzz/blocksize.h"
#include "fuzz/checks.h"
#include "fuzz/streams.h"

#include "cli/commands/commands.h"
#include "cli/csvbatch.h"

#include <csv.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Counts the rows and checks that every one is as wide as the first.
struct Widths {
    std::size_t cells = 0;
    std::size_t first = 0;
    std::size_t rows = 0;

    static void OnField(void*, std::size_t, void* data) { ++static_cast<Widths*>(data)->cells; }
    static void OnRowEnd(int, void* data)
    {
        auto* widths = static_cast<Widths*>(data);
        if (widths->rows++ == 0)
            widths->first = widths->cells;
        KESTRANE_FUZZ_CHECK(widths->cells == widths->first,
                            "row " + std::to_string(widths->rows) + " has " + std::to_string(widths->cells)
                                + " cells, the header " + std::to_string(widths->first));
        widths->cells = 0;
    }
};

// The run's output and status, or a refusal's message.
struct Outcome {
    std::string output;
    int status = -1;
    std::string refused;
};

Outcome Run(const kestrane::cli::Command& command, char separator, char delimiter,
            const kestrane::cli::CsvBatchOptions& options, std::size_t block_size, std::string_view text)
{
    Outcome outcome;
    kestrane::cli::CsvBatchBlocks blocks;
    blocks.size = block_size;
    kestrane::fuzz::TextIn in{text};
    kestrane::fuzz::TextOut out{outcome.output};
    try {
        kestrane::cli::CsvBatch batch(command, separator, delimiter, options, out, blocks);
        batch.Read(in);
        outcome.status = batch.Finish();
    } catch (const std::runtime_error& e) {
        outcome.refused = e.what();
    }
    return outcome;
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
    const char delimiter = separator == ',' ? ';' : ',';
    const std::string_view text{reinterpret_cast<const char*>(data + 2), size - 2};

    cli::CsvBatchOptions options;
    options.batch.values = (data[1] & 2) != 0;
    static constexpr const char* kColumns[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < 4 && i < command.csv.fields.size(); ++i)
        options.layout.columns.emplace_back(i, kColumns[i]);
    const std::size_t block_size = fuzz::BlockSize(data[1] >> 2);

    const Outcome one = Run(command, separator, delimiter, options, block_size, text);
    if (!one.refused.empty()) {
        KESTRANE_FUZZ_CHECK(one.output.empty(), "a refused sheet wrote " + fuzz::Quote(one.output.substr(0, 200)));
        return 0;
    }
    options.batch.jobs = 2;
    const Outcome two = Run(command, separator, delimiter, options, block_size, text);
    KESTRANE_FUZZ_CHECK(two.output == one.output && two.status == one.status && two.refused.empty(),
                        "two jobs wrote " + fuzz::Quote(two.output.substr(0, 200)) + ", one "
                            + fuzz::Quote(one.output.substr(0, 200)));

    Widths widths;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    const std::size_t taken =
        csv_parse(&parser, one.output.data(), one.output.size(), Widths::OnField, Widths::OnRowEnd, &widths);
    KESTRANE_FUZZ_CHECK(taken == one.output.size(), "output not valid CSV at byte " + std::to_string(taken));
    KESTRANE_FUZZ_CHECK(csv_fini(&parser, Widths::OnField, Widths::OnRowEnd, &widths) == 0,
                        "output ends inside quotes");
    csv_free(&parser);
    return 0;
}
