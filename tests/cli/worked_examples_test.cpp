#include "tests/cli/worked_examples.h"

#include "tests/support/case_name.h"
#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>

namespace kestrane::test {

std::string EntryWarning(const std::string& text, const char* example)
{
    return text + " is an invalid value\r" + example;
}

namespace {

TEST_P(WorkedExample, BatchAndWindow)
{
    const Example& example = GetParam();
    const CalcRun run = RunCalc({"--separator", ".", "batch", example.command}, Json(example.fields).dump() + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    ASSERT_EQ(run.out.back(), '\n');
    const Json batch = Json::parse(run.out);

    EXPECT_EQ(batch, example.expected) << "batch";
    EXPECT_EQ(example.window(example.fields), example.expected) << "window functions";
}

} // namespace
} // namespace kestrane::test
