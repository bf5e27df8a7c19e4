#pragma once
// The one error of settling: a slip that cannot be settled as typed.

#include <exception>
#include <string>

namespace kestrane {

// Its message names what is wrong and where: the bet type, the leg by its
// number and text, the stake or the terms.
//   "leg 2 \"9/2 plced\": \"plced\" is not a result (won, placed, lost, void, open, half-won, push or half-lost)"
class SettleError : public std::exception {
public:
    explicit SettleError(std::string message)
        : message_(std::move(message))
    {
    }
    const char* what() const noexcept override { return message_.c_str(); }
    // The whole message, even where the text it quotes holds a NUL character.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

} // namespace kestrane
