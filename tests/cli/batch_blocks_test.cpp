// A caller that keeps a batch's blocks from one batch to the next (the
// fuzzers do) gets what a batch of its own blocks gives: nothing of an
// earlier, longer batch is left in them.

#include "tests/support/case_name.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"
#include "cli/csvbatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kestrane::cli {
namespace {

using test::PrintTo;

struct BatchCase {
    const char* label;
    const Command& (*command)();
    std::string input;
};

class KeptBlocks : public testing::TestWithParam<BatchCase> {};

// A first batch much longer than the one under test, so that leftovers would show.
std::string LongInput(bool csv)
{
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += csv ? "4/6\n" : "[\"4/6\"]\n";
    return text;
}

TEST_P(KeptBlocks, CsvSameAsFresh)
{
    const BatchCase& c = GetParam();
    CsvBatchBlocks blocks;
    std::istringstream first{LongInput(true)};
    std::ostringstream ignored;
    RunCsvBatch(ConvertCommand(), '.', ',', first, ignored, blocks);

    std::istringstream in{c.input}, again{c.input};
    std::ostringstream kept, fresh;
    const int kept_status = RunCsvBatch(c.command(), '.', ',', in, kept, blocks);
    const int fresh_status = RunCsvBatch(c.command(), '.', ',', again, fresh);
    EXPECT_EQ(kept.str(), fresh.str());
    EXPECT_EQ(kept_status, fresh_status);
}

TEST_P(KeptBlocks, LinesSameAsFresh)
{
    const BatchCase& c = GetParam();
    std::string block;
    std::istringstream first{LongInput(false)};
    std::ostringstream ignored;
    RunBatch(ConvertCommand(), '.', first, ignored, block);

    // The same rows written as JSON arrays of one field each.
    std::string lines;
    std::istringstream rows{c.input};
    for (std::string row; std::getline(rows, row);)
        lines += "[\"" + row + "\"]\n";
    std::istringstream in{lines}, again{lines};
    std::ostringstream kept, fresh;
    const int kept_status = RunBatch(c.command(), '.', in, kept, block);
    const int fresh_status = RunBatch(c.command(), '.', again, fresh);
    EXPECT_EQ(kept.str(), fresh.str());
    EXPECT_EQ(kept_status, fresh_status);
}

INSTANTIATE_TEST_SUITE_P(Batches, KeptBlocks,
                         testing::Values(BatchCase{"convert two prices", ConvertCommand, "4/6\n2.5\n"},
                                         BatchCase{"convert a bad price", ConvertCommand, "4/0\n"},
                                         BatchCase{"empty input", ConvertCommand, ""},
                                         BatchCase{"kelly odds", KellyCommand, "2.5\n"}),
                         test::LabelName{});

} // namespace
} // namespace kestrane::cli
