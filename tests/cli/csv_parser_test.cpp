// A long field costs the CSV reader a few copies of itself, not one per 128
// bytes: its buffer grows geometrically, however the input is split into reads.

#include "cli/csvparser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kestrane::cli {
namespace {

int growths = 0;

void* CountedRealloc(void* block, std::size_t size)
{
    ++growths;
    return std::realloc(block, size);
}

struct Read {
    std::size_t fields = 0;
    std::size_t longest = 0;
    std::size_t rows = 0;
};

class FieldGrowth : public testing::TestWithParam<std::size_t> {};

TEST_P(FieldGrowth, AMegabyteFieldGrowsItsBufferAFewTimes)
{
    const std::size_t read_size = GetParam();
    const std::string field(1 << 20, 'x');
    const std::string text = "4/6\n" + field + "\n2/1\n";
    growths = 0;
    Read read;
    CsvParser parser(',', CountedRealloc);
    const auto on_field = [](void*, std::size_t size, void* data) {
        auto* r = static_cast<Read*>(data);
        ++r->fields;
        r->longest = std::max(r->longest, size);
    };
    const auto on_row = [](int, void* data) { ++static_cast<Read*>(data)->rows; };
    for (std::size_t at = 0; at < text.size(); at += read_size) {
        const std::string_view part = std::string_view(text).substr(at, read_size);
        ASSERT_EQ(parser.Parse(part, on_field, on_row, &read), part.size());
    }
    ASSERT_TRUE(parser.Finish(on_field, on_row, &read));
    EXPECT_EQ(read.fields, 3u);
    EXPECT_EQ(read.longest, field.size());
    // Doubling from 128 bytes to a megabyte is 13 steps; libcsv's own 128-byte step took 8,192.
    EXPECT_LE(growths, 40) << "reads of " << read_size << " bytes";
}

INSTANTIATE_TEST_SUITE_P(ReadSizes, FieldGrowth, testing::Values(16, 4096, 65536),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "reads_of_" + std::to_string(info.param);
                         });

} // namespace
} // namespace kestrane::cli
