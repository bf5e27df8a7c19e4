#pragma once
// Streams for the batch fuzzers that cost no copy and no fresh block per run:
// the input read in place, the output gathered in a string the caller keeps.
// Under the address sanitizer each fresh block is filled and its pages touched
// anew, which cost more than the batch itself on short inputs.

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace kestrane::fuzz {

// Reads `text` where it lies; it must outlive the stream.
class TextIn final : private std::streambuf, public std::istream {
public:
    explicit TextIn(std::string_view text);
};

// Appends what is written to `text`, which keeps its block from one run to the next.
class TextOut final : private std::streambuf, public std::ostream {
public:
    explicit TextOut(std::string& text);

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;

    std::string& text_;
};

} // namespace kestrane::fuzz
