#include "odds/inputerror.h"

namespace kestrane {
namespace {

// A byte that continues a UTF-8 character rather than starting one.
bool Continues(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the first `most` characters of the text (all of it when it
// has no more), and whether any are left over.
std::size_t StartBytes(std::string_view text, std::size_t most)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Continues(text[i]) && characters++ == most)
            return i;
    }
    return text.size();
}

std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += Continues(c) ? 0 : 1;
    return count;
}

} // namespace

std::string Excerpt(std::string_view text)
{
    const std::size_t start = StartBytes(text, kMostQuoted);
    std::string excerpt(text.substr(0, start));
    if (start < text.size())
        excerpt += "…";
    return excerpt;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    const std::size_t start = StartBytes(text, kMostQuoted);
    out.push_back('"');
    out.append(text.substr(0, start));
    if (start == text.size()) {
        out.push_back('"');
        return;
    }
    out.append("…\" (").append(std::to_string(Characters(text))).append(" characters)");
}

} // namespace kestrane
