#include "cli/fdstream.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <system_error>

#include <unistd.h>

namespace kestrane::cli {

FdReader::FdReader(int fd)
    : fd_(fd)
{
}

FdReader::int_type FdReader::underflow()
{
    if (failure_ != 0)
        return traits_type::eof();
    ssize_t got = 0;
    do
        got = ::read(fd_, buffer_.data(), buffer_.size());
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        failure_ = errno;
        // The stream turns an exception from its buffer into its bad state:
        // an end of the input would let a half-read record pass as whole.
        throw std::system_error(failure_, std::generic_category());
    }
    if (got == 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
}

FdWriter::FdWriter(int fd)
    : fd_(fd)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdWriter::~FdWriter()
{
    Drain();
}

bool FdWriter::WriteAll(const char* text, std::size_t size)
{
    if (failure_ != 0)
        return false;
    while (size > 0) {
        const ssize_t put = ::write(fd_, text, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failure_ = errno;
            return false;
        }
        text += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool FdWriter::Drain()
{
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

FdWriter::int_type FdWriter::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FdWriter::xsputn(const char* text, std::streamsize size)
{
    // A block larger than the room left goes out at once, behind what is buffered.
    if (size > epptr() - pptr()) {
        if (!Drain() || !WriteAll(text, static_cast<std::size_t>(size)))
            return 0;
        return size;
    }
    std::memcpy(pptr(), text, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
}

int FdWriter::sync()
{
    return Drain() ? 0 : -1;
}

std::size_t FillBlock(std::istream& in, char* block, std::size_t size)
{
    std::size_t got = 0;
    // peek() reads only when the buffer is empty, so a failure there loses nothing.
    while (got < size && in.peek() != std::istream::traits_type::eof())
        got += static_cast<std::size_t>(in.readsome(block + got, static_cast<std::streamsize>(size - got)));
    return got;
}

int CheckedOutput(int status, std::ostream& out, const FdWriter& writer, std::ostream& err)
{
    out.flush();
    if (writer.Failure() == 0)
        return status;
    if (writer.Failure() != EPIPE)
        err << "kestrane-calc: cannot write standard output: " << std::strerror(writer.Failure()) << std::endl;
    return 1;
}

int CheckedInput(int status, const FdReader& reader, std::ostream& err)
{
    if (reader.Failure() == 0)
        return status;
    err << "kestrane-calc: cannot read standard input: " << std::strerror(reader.Failure()) << std::endl;
    return 1;
}

} // namespace kestrane::cli
