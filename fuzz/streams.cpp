#include "fuzz/streams.h"

namespace kestrane::fuzz {

TextIn::TextIn(std::string_view text)
    : std::istream(static_cast<std::streambuf*>(this))
{
    // The get area is only read from, never written through.
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
}

TextOut::TextOut(std::string& text)
    : std::ostream(static_cast<std::streambuf*>(this))
    , text_(text)
{
    text_.clear();
}

TextOut::int_type TextOut::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        text_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize TextOut::xsputn(const char* data, std::streamsize size)
{
    text_.append(data, static_cast<std::size_t>(size));
    return size;
}

} // namespace kestrane::fuzz
