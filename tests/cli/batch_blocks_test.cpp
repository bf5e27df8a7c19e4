// A caller that keeps a batch's blocks from one batch to the next (the
// fuzzers do) gets what a batch of its own blocks gives: nothing of an
// earlier, longer batch is left in them. And a caller that asks for small
// blocks (the fuzzers do, so that short inputs fill several) gets what the
// batch's own size gives.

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

struct BlockSizeCase {
    const char* label;
    std::size_t size;
};

class BlockSize : public testing::TestWithParam<BlockSizeCase> {};

// Rows across reads and blocks: a byte-order mark, a header, a quoted field
// over two lines, CRLF and CR line ends, a malformed row, refused rows and
// enough rows for the output to fill blocks of any of the sizes tried.
std::string SheetInput()
{
    std::string text = "\xEF\xBB\xBFOdds\r\n\"4/6\"\r\n\"2\n.5\"\n4/0\rx\"y\n9/4,1\n";
    for (int i = 0; i < 40; ++i)
        text += "11/10\r\n";
    return text + "\"6/4";
}

TEST_P(BlockSize, CsvSameAsDefault)
{
    CsvBatchBlocks blocks;
    blocks.size = GetParam().size;
    std::istringstream in{SheetInput()}, again{SheetInput()};
    std::ostringstream small, usual;
    const int small_status = RunCsvBatch(ConvertCommand(), '.', ',', in, small, blocks);
    const int usual_status = RunCsvBatch(ConvertCommand(), '.', ',', again, usual);
    EXPECT_EQ(small.str(), usual.str());
    EXPECT_EQ(small_status, usual_status);
}

TEST_P(BlockSize, LinesSameAsDefault)
{
    std::string lines = "[\"4/6\"]\n[\"4/0\"]\n[4]\n\n";
    for (int i = 0; i < 40; ++i)
        lines += "[\"11/10\"]\r\n";
    lines += "[\"6/4\"]";
    std::string block;
    std::istringstream in{lines}, again{lines};
    std::ostringstream small, usual;
    const int small_status = RunBatch(ConvertCommand(), '.', in, small, block, GetParam().size);
    const int usual_status = RunBatch(ConvertCommand(), '.', again, usual);
    EXPECT_EQ(small.str(), usual.str());
    EXPECT_EQ(small_status, usual_status);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlockSize,
                         testing::Values(BlockSizeCase{"a byte-order mark", 3}, BlockSizeCase{"sixteen bytes", 16},
                                         BlockSizeCase{"an odd size", 37}, BlockSizeCase{"a kibibyte", 1024}),
                         test::LabelName{});

} // namespace
} // namespace kestrane::cli
