#pragma once
// The one error of the libraries, and the one way an engine returns a refused
// input: a Result that holds either the typed answer or an Error.
//
// An Error is a kind (what sort of thing was refused, for callers that react
// differently: the command line's exit status, Python's exception class) and
// the system's message, which names the field and quotes what was typed. No
// engine formats for a window or a terminal; the message is the whole text.
//
// Result<T> is a small expected-style type of our own: std::expected needs
// C++23 and the fuzzers' clang-14 does not provide it with this libstdc++.
//   Result<int> r = 3;                   r.ok() -> true,  *r -> 3
//   Result<int> e = Fail(ErrorKind::Input, "stake \"x\" is not a number");
//                                        e.ok() -> false, e.error().message -> "stake \"x\" is not a number"

#include <cassert>
#include <exception>
#include <string>
#include <utility>
#include <variant>

namespace kestrane {

enum class ErrorKind {
    Input,      // a typed or read value the computation cannot take
    Arithmetic, // a step of the arithmetic failed (overflow, division by zero)
    Settle,     // a slip that cannot be settled as written
    Exchange,   // an exchange sum with impossible inputs
    Budget,     // a book and total that cannot be split into stakes
    Usage,      // options or arguments that contradict each other or are missing
    Io,         // a file or stream that cannot be read or written
    Storage,    // the ledger's database refused or is damaged
};

struct Error {
    ErrorKind kind = ErrorKind::Input;
    std::string message;

    friend bool operator==(const Error&, const Error&) = default;
};

// The refusal half of a Result; converts to any Result<T>.
struct Failed {
    Error error;
};

// Cold: the code that words a refusal is laid out away from the code that
// reads what is accepted, which a batch runs on every record.
[[gnu::cold]] inline Failed Fail(ErrorKind kind, std::string message)
{
    return Failed{Error{kind, std::move(message)}};
}
[[gnu::cold]] inline Failed Fail(Error error) { return Failed{std::move(error)}; }

template <class T>
class [[nodiscard]] Result {
public:
    // A value is copied or moved in once, or made in place: a Result of big
    // rationals (a settlement, a slip) is made on every record of a batch,
    // and each move of a GMP rational allocates.
    Result(const T& value)
        : state_(std::in_place_index<0>, value)
    {
    }
    Result(T&& value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    template <class... Args>
    explicit Result(std::in_place_t, Args&&... args)
        : state_(std::in_place_index<0>, std::forward<Args>(args)...)
    {
    }
    Result(Failed failed)
        : state_(std::in_place_index<1>, std::move(failed.error))
    {
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(value()); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    T& value() &
    {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const&
    {
        assert(ok());
        return std::get<0>(state_);
    }
    const Error& error() const&
    {
        assert(!ok());
        return std::get<1>(state_);
    }
    Error&& error() &&
    {
        assert(!ok());
        return std::move(std::get<1>(state_));
    }

private:
    std::variant<T, Error> state_;
};

// A Result of a step that has no value of its own.
struct Done {
    friend bool operator==(Done, Done) = default;
};
using Status = Result<Done>;
inline Status Ok() { return Done{}; }

// A Result whose value `fill` writes into where it lies, returning a Status:
// the value is made once and never moved, nor is the Result on its way out.
// On a refusal the Result holds the Error that `fill` returned.
//   Filled<int>([](int& n) { n = 3; return Ok(); }) -> 3
//   Filled<int>([](int&) -> Status { return Fail(ErrorKind::Input, "x"); }) -> Input "x"
template <class T, class Fill>
Result<T> Filled(Fill&& fill)
{
    Result<T> result(std::in_place);
    if (Status status = fill(*result); !status.ok())
        result = Fail(std::move(status).error());
    return result;
}

// The value of a Result, or its Error thrown: for code whose refusals travel
// up by exception to one place that shows them (the command line's readers).
// A Result the caller keeps lends its value; one made for the call gives it.
//   ValueOrThrow(Result<int>(3)) -> 3
//   ValueOrThrow(Result<int>(Fail(ErrorKind::Input, "x"))) -> ErrorException "x"
//   const Result<int> kept = 3;  ValueOrThrow(kept) -> a reference to kept's 3
template <class T>
T ValueOrThrow(Result<T>&& result);
template <class T>
T& ValueOrThrow(Result<T>& result);
template <class T>
const T& ValueOrThrow(const Result<T>& result);

// Carries an Error across frames, only where the behaviour needs an exception
// (the application's error box); everything else returns a Result. It is the
// one exception the libraries throw: callers that react to one sort of failure
// catch it and look at error().kind. what() is the message, byte for byte.
//   throw ErrorException(ErrorKind::Arithmetic, "Floating point overflow")
//     -> what() "Floating point overflow", error().kind ErrorKind::Arithmetic
class ErrorException : public std::exception {
public:
    explicit ErrorException(Error error)
        : error_(std::move(error))
    {
    }
    ErrorException(ErrorKind kind, std::string message)
        : error_{kind, std::move(message)}
    {
    }
    const char* what() const noexcept override { return error_.message.c_str(); }
    const Error& error() const { return error_; }

private:
    Error error_;
};

template <class T>
T ValueOrThrow(Result<T>&& result)
{
    if (!result)
        throw ErrorException(std::move(result).error());
    return std::move(*result);
}

template <class T>
T& ValueOrThrow(Result<T>& result)
{
    if (!result)
        throw ErrorException(result.error());
    return *result;
}

template <class T>
const T& ValueOrThrow(const Result<T>& result)
{
    if (!result)
        throw ErrorException(result.error());
    return *result;
}

} // namespace kestrane
