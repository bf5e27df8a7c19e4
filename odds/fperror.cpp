/*
 * Does one arithmetic step at a time in long double and turns a bad result into an exception. Div,
 * Mul, Add and Sub pass their result and both operands to Checked, which needs the operands to
 * tell an overflow from an infinity that was already there.
 */
#include "odds/fperror.h"

#include <cmath>

namespace kestrane {

namespace {

// The hardware is left untrapped, so a failed step shows only in its result:
// NaN from operands that were numbers is an invalid operation, infinity from
// finite operands an overflow.
long double Checked(long double result, long double a, long double b)
{
    if (std::isnan(result))
        throw ErrorException(ErrorKind::Arithmetic, kInvalidOperation);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw ErrorException(ErrorKind::Arithmetic, kOverflow);
    return result;
}

} // namespace

void ThrowInvalidOperation()
{
    throw ErrorException(ErrorKind::Arithmetic, kInvalidOperation);
}

long double Div(long double a, long double b)
{
    // Tested before dividing, since 5/0 yields infinity from finite operands and Checked would
    // call it an overflow.
    if (b == 0)
        throw ErrorException(ErrorKind::Arithmetic, a == 0 || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
    return Checked(a / b, a, b);
}

long double Mul(long double a, long double b)
{
    return Checked(a * b, a, b);
}

long double Add(long double a, long double b)
{
    return Checked(a + b, a, b);
}

long double Sub(long double a, long double b)
{
    return Checked(a - b, a, b);
}

double ToDouble(long double x)
{
    const double d = static_cast<double>(x);
    // An infinity or NaN that came in passes through.
    if (std::isinf(d) && std::isfinite(x))
        throw ErrorException(ErrorKind::Arithmetic, kOverflow);
    return d;
}

std::int32_t Fit32(std::int64_t n)
{
    if (n < INT32_MIN || n > INT32_MAX)
        throw ErrorException(ErrorKind::Arithmetic, kInvalidOperation);
    return static_cast<std::int32_t>(n);
}

long double FracPart(long double x)
{
    return x - WholePart(x);
}

std::string ErrorBoxText(const std::string& message)
{
    constexpr unsigned char kFullStop = '.';
    // Letters, digits and the bytes of non-ASCII characters lie above the full stop, but '!' does
    // not: "Stop!" stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > kFullStop)
        return message + '.';
    return message;
}

} // namespace kestrane
