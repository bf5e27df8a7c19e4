#pragma once
// A typed figure that a calculation cannot use. The message names the field
// and quotes the text as it was typed.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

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

class InputError : public std::exception {
public:
    explicit InputError(std::string message)
        : message_(std::move(message))
    {
    }
    // The field's name, the text quoted as Quoted quotes it, then what is wrong with it.
    //   Quoting("price 1", "0.5", "is not above 1") -> "price 1 \"0.5\" is not above 1"
    static InputError Quoting(std::string_view name, std::string_view text, std::string_view complaint)
    {
        std::string message;
        message.reserve(name.size() + std::min(text.size(), 4 * kMostQuoted) + complaint.size() + 40);
        message.append(name).push_back(' ');
        AppendQuoted(message, text);
        message.append(" ").append(complaint);
        return InputError(std::move(message));
    }
    const char* what() const noexcept override { return message_.c_str(); }
    // The whole message, even where the text it quotes holds a NUL character.
    const std::string& Message() const& { return message_; }
    // The same taken out of an error that is done with, with no copy.
    //   InputError("price 3 is empty").Message() -> "price 3 is empty"
    std::string Message() && { return std::move(message_); }

private:
    std::string message_;
};

} // namespace kestrane
