#pragma once
// A typed figure that a calculation cannot use. The message names the field
// and quotes the text as it was typed.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace kestrane {

class InputError : public std::exception {
public:
    explicit InputError(std::string message)
        : message_(std::move(message))
    {
    }
    // The field's name, the text in double quotes, then what is wrong with it.
    //   Quoting("price 1", "0.5", "is not above 1") -> "price 1 \"0.5\" is not above 1"
    static InputError Quoting(std::string_view name, std::string_view text, std::string_view complaint)
    {
        // One block for the whole message: the quotes and their blanks are 4 characters.
        std::string message;
        message.reserve(name.size() + text.size() + complaint.size() + 4);
        message.append(name).append(" \"").append(text).append("\" ").append(complaint);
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
