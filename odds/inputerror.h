#pragma once
// A typed figure that a calculation cannot use: the Input error whose message
// names the field and quotes the text as it was typed.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "odds/error.h"

namespace kestrane {

// The most characters of a typed text that a message repeats: a few lines
// of a terminal. A longer text is shown by its start and its length, so
// that a pasted megabyte gives a message that still reads.
inline constexpr std::size_t kMostQuoted = 200;

// The text as a message repeats it: whole, up to kMostQuoted characters
// (UTF-8 code points); longer, its first kMostQuoted characters and "…".
//   Excerpt("0.5") -> "0.5"   Excerpt(5,000,000 times "1") -> 200 times "1", then "…"
std::string Excerpt(std::string_view text);

// The text in double quotes as a message quotes it: the excerpt, and for a
// text longer than it, its length after the quotes.
//   Quoted("0.5") -> "\"0.5\""   Quoted("") -> "\"\""
//   Quoted(5,000,000 times "1") -> "\"111…1…\" (5000000 characters)"
std::string Quoted(std::string_view text);

// Quoted(text) written at the end of `out`.
//   out "the kind ", AppendQuoted(out, "x") -> out "the kind \"x\""
void AppendQuoted(std::string& out, std::string_view text);

// The message of a refused text: the field's name, the text quoted as Quoted
// quotes it, then what is wrong with it.
//   QuotingMessage("price 1", "0.5", "is not above 1") -> "price 1 \"0.5\" is not above 1"
inline std::string QuotingMessage(std::string_view name, std::string_view text, std::string_view complaint)
{
    std::string message;
    message.reserve(name.size() + std::min(text.size(), 4 * kMostQuoted) + complaint.size() + 40);
    message.append(name).push_back(' ');
    AppendQuoted(message, text);
    message.append(" ").append(complaint);
    return message;
}

// The exception of a refused typed figure, where a caller further up shows it.
//   InputException("price 3 is empty") -> what() "price 3 is empty", kind Input
//   InputException("price 1", "0.5", "is not above 1") -> what() "price 1 \"0.5\" is not above 1"
inline ErrorException InputException(std::string message)
{
    return ErrorException(ErrorKind::Input, std::move(message));
}
inline ErrorException InputException(std::string_view name, std::string_view text, std::string_view complaint)
{
    return InputException(QuotingMessage(name, text, complaint));
}

} // namespace kestrane
