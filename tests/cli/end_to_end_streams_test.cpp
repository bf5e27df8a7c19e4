// kestrane-calc when its standard streams fail: a full disk, a closed
// descriptor, a reader that has gone, a folder as input. Nothing is reported
// as done that was lost.

#include "tests/cli/run_calc.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

struct StreamCase {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    Plumbing plumbing;
    std::optional<std::string> out; // not checked when absent (or when it goes elsewhere)
    std::string err;
    int status; // -1: ended by a signal
};

std::ostream& operator<<(std::ostream& out, const StreamCase& c)
{
    return out << c.label;
}

const std::string kFull = "kestrane-calc: cannot write standard output: No space left on device\n";
const std::string kOutClosed = "kestrane-calc: cannot write standard output: Bad file descriptor\n";
const std::string kFolder = "kestrane-calc: cannot read standard input: Is a directory\n";
const std::string kInClosed = "kestrane-calc: cannot read standard input: Bad file descriptor\n";
// Inputs of several blocks, so that the threads hold work when the output fails.
const std::string kManyLines = [] {
    std::string lines;
    while (lines.size() < 300000)
        lines += "[\"4/6\"]\n";
    return lines;
}();
const std::string kManyRows = [] {
    std::string rows;
    while (rows.size() < 300000)
        rows += "4/6\n";
    return rows;
}();
const std::vector<std::string> kCsvConvert{"--separator", ".", "batch", "--csv", "convert"};

Plumbing Full()
{
    Plumbing p;
    p.out_path = "/dev/full";
    return p;
}

Plumbing OutClosed()
{
    Plumbing p;
    p.out_closed = true;
    return p;
}

Plumbing ReaderGone(bool sigpipe_ignored)
{
    Plumbing p;
    p.out_reader_gone = true;
    p.sigpipe_ignored = sigpipe_ignored;
    return p;
}

Plumbing FolderIn()
{
    Plumbing p;
    p.in_path = "/";
    return p;
}

Plumbing InClosed()
{
    Plumbing p;
    p.in_closed = true;
    return p;
}

const StreamCase kStreams[] = {
    {"convert to a full disk", {"convert", "4/6"}, "", Full(), std::nullopt, kFull, 1},
    {"convert with standard output closed", {"convert", "4/6"}, "", OutClosed(), std::nullopt, kOutClosed, 1},
    {"help to a full disk", {"--help"}, "", Full(), std::nullopt, kFull, 1},
    {"batch to a full disk", {"batch", "convert"}, "[\"4/6\"]\n", Full(), std::nullopt, kFull, 1},
    {"batch with standard output closed", {"batch", "convert"}, "[\"4/6\"]\n", OutClosed(), std::nullopt,
     kOutClosed, 1},
    {"csv batch to a full disk", kCsvConvert, "4/6\n", Full(), std::nullopt, kFull, 1},
    {"batch on two jobs to a full disk", {"batch", "--jobs", "2", "convert"}, kManyLines, Full(), std::nullopt, kFull,
     1},
    {"csv batch on two jobs to a full disk", {"batch", "--jobs", "2", "--csv", "convert"}, kManyRows, Full(),
     std::nullopt, kFull, 1},
    // A reader that stopped early (| head -1) is no fault to report.
    {"convert to a reader gone ends by SIGPIPE", {"convert", "4/6"}, "", ReaderGone(false), std::nullopt, "", -1},
    {"convert to a reader gone, SIGPIPE ignored", {"convert", "4/6"}, "", ReaderGone(true), std::nullopt, "", 1},
    {"batch to a reader gone, SIGPIPE ignored", {"batch", "convert"}, "[\"4/6\"]\n", ReaderGone(true),
     std::nullopt, "", 1},
    {"batch reading a folder", {"batch", "convert"}, "", FolderIn(), "", kFolder, 1},
    {"batch with standard input closed", {"batch", "convert"}, "", InClosed(), "", kInClosed, 1},
    {"csv batch reading a folder keeps the header", kCsvConvert, "", FolderIn(), "eu,uk,us,warning,error\n",
     kFolder, 1},
    {"csv batch with standard input closed", kCsvConvert, "", InClosed(), "eu,uk,us,warning,error\n", kInClosed,
     1},
};

class Streams : public testing::TestWithParam<StreamCase> {};

TEST_P(Streams, FailureIsReported)
{
    const StreamCase& c = GetParam();
    const CalcRun run = RunCalc(c.args, c.input, {}, c.plumbing);
    if (c.out) {
        EXPECT_EQ(run.out, *c.out);
    }
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Faults, Streams, testing::ValuesIn(kStreams), LabelName());

} // namespace
} // namespace kestrane::test
