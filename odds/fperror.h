#pragma once
// Checked extended-precision arithmetic.
//
// Every formula of the calculators is carried in x87 extended precision
// (64-bit significand) and rounded to double where a value is stored. The
// hardware is never trusted to trap: each step below checks its own result and
// stops the computation with an ErrorException of
// kind Arithmetic (what() the message the user sees) at the first operation that fails.
// Nothing here keeps state.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "odds/error.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the odds arithmetic needs x87 extended precision (64-bit significand)");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE-754 binary64");

namespace kestrane {

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

// a / b. A non-zero a over zero fails with kDivisionByZero; 0/0 (or a NaN
// operand) with kInvalidOperation; a result beyond the extended range with kOverflow.
//   Div(1, 4) -> 0.25      Div(5, 0) -> Arithmetic "Floating point division by zero"
//   Div(0, 0) -> Arithmetic "Invalid floating point operation"
long double Div(long double a, long double b);
long double Mul(long double a, long double b);
long double Add(long double a, long double b);
long double Sub(long double a, long double b);

// Rounds an extended value to double, as storing it in a double variable does.
// A value beyond the double range fails with kOverflow.
//   ToDouble(1.5L) -> 1.5    ToDouble(1e400L) -> Arithmetic "Floating point overflow"
double ToDouble(long double x);

// Whole-number rounding: nearest, ties to the even neighbour, as a signed
// 64-bit value; a value that does not fit fails with kInvalidOperation.
//   RoundToWhole(2.5) -> 2   RoundToWhole(3.5) -> 4   RoundToWhole(-2.5) -> -2
inline std::int64_t RoundToWhole(long double x);

// A whole number that must fit 32 bits: beyond them any figure shown would be
// made of the low bits of the true value, so the step fails with
// kInvalidOperation like any other impossible rounding.
//   Fit32(-150) -> -150   Fit32(2147483648) -> Arithmetic "Invalid floating point operation"
std::int32_t Fit32(std::int64_t n);

// The whole part as a decimal value (never fails) and the fraction part, which
// has the sign of x.
//   WholePart(-2.5) -> -2    FracPart(-2.5) -> -0.5
inline long double WholePart(long double x);
long double FracPart(long double x);

// The text of the application error box: the message, with a full stop
// appended when its last character's code is above that of the full stop.
//   ErrorBoxText("Floating point division by zero") -> "Floating point division by zero."
//   ErrorBoxText("Done.") -> "Done."      ErrorBoxText("") -> ""
std::string ErrorBoxText(const std::string& message);

// Throws the Arithmetic ErrorException kInvalidOperation; out of line, so that the checks
// inlined above stay small.
[[noreturn]] void ThrowInvalidOperation();

// The whole-number steps run for every figure shown, so they are inline: a
// call costs more than the check it makes.

namespace detail {

// 2^63: the first value that no signed 64-bit number holds.
inline constexpr long double kInt64Limit = 9223372036854775808.0L;

// A whole value as a signed 64-bit number.
inline std::int64_t ToInt64(long double whole)
{
    // Written so that NaN fails the test too.
    if (!(whole >= -kInt64Limit && whole < kInt64Limit)) [[unlikely]]
        ThrowInvalidOperation();
    // Being whole, the value converts exactly in the current rounding mode;
    // a cast would switch the mode to truncation and back for every call.
    return std::llrintl(whole);
}

// The whole part of a value that is not negative: rounded to nearest and
// stepped back when that went up, the same value as truncl without switching
// the rounding mode for every call. Both steps are exact.
inline long double WholeOfMagnitude(long double x)
{
    long double whole = std::rintl(x);
    if (whole > x)
        whole -= 1;
    return whole;
}

} // namespace detail

inline std::int64_t RoundToWhole(long double x)
{
    // rintl rounds in the current mode, which is never changed from
    // round-to-nearest-even. Unlike nearbyintl it may raise the inexact flag,
    // which nothing reads, and so it compiles to one instruction instead of a
    // library call that saves and restores the floating-point environment.
    return detail::ToInt64(std::rintl(x));
}

inline long double WholePart(long double x)
{
    // The sign of x is kept ("-0.5" -> -0, as truncl gives) by negating
    // around the magnitude's whole part: copysign on extended values costs
    // three times the rounding.
    return x < 0 ? -detail::WholeOfMagnitude(-x) : detail::WholeOfMagnitude(x);
}

} // namespace kestrane
