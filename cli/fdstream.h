#pragma once
// Standard input and output as stream buffers over their file descriptors that
// remember why they failed, so that a read error is told apart from the end of
// the input and a lost write is named in a message instead of passing unseen.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>

namespace kestrane::cli {

// Reads a descriptor in large blocks. A failed read makes the stream reading
// through it bad (never merely at its end) and is kept in Failure().
//   a folder as standard input: the first read fails, Failure() == EISDIR
class FdReader final : public std::streambuf {
public:
    explicit FdReader(int fd);

    // The errno of the read that failed, or 0 when none has.
    int Failure() const { return failure_; }

protected:
    int_type underflow() override;

private:
    const int fd_;
    int failure_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// Writes a descriptor in large blocks. After a failed write the stream writing
// through it is bad, nothing more is written, and the failure is kept.
//   standard output on /dev/full: the first block fails, Failure() == ENOSPC
class FdWriter final : public std::streambuf {
public:
    explicit FdWriter(int fd);
    ~FdWriter() override;
    FdWriter(const FdWriter&) = delete;
    FdWriter& operator=(const FdWriter&) = delete;

    // The errno of the write that failed, or 0 when none has.
    int Failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    // Writes all of [text, text + size); false, keeping errno, when a write fails.
    bool WriteAll(const char* text, std::size_t size);
    bool Drain();

    const int fd_;
    int failure_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// Reads from `in` into [block, block + size) until it is full or the input
// ends; the bytes read. A read that fails makes `in` bad and keeps the bytes
// before it (istream::read would count none of a block a failure ends).
//   a terminal that delivers "4/6\n" and hangs up: 4 bytes, then `in` bad
std::size_t FillBlock(std::istream& in, char* block, std::size_t size);

// The exit status once `out` (written through `writer`) is flushed: `status`
// when everything reached it; otherwise 1, after "kestrane-calc: cannot write
// standard output: <reason>" on `err`. A reader that stopped early (a broken
// pipe: `| head -1`) is no error of ours and ends the run quietly with 1.
//   status 0, /dev/full -> 1, "kestrane-calc: cannot write standard output: No space left on device"
//   status 0, closed    -> 1, "kestrane-calc: cannot write standard output: Bad file descriptor"
int CheckedOutput(int status, std::ostream& out, const FdWriter& writer, std::ostream& err);

// `status`, or 1 after "kestrane-calc: cannot read standard input: <reason>"
// on `err` when a read through `reader` failed.
//   a folder -> 1, "kestrane-calc: cannot read standard input: Is a directory"
int CheckedInput(int status, const FdReader& reader, std::ostream& err);

} // namespace kestrane::cli
