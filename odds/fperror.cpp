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
        throw FloatError(kInvalidOperation);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw FloatError(kOverflow);
    return result;
}

// 2^63: the first value that no signed 64-bit number holds.
constexpr long double kInt64Limit = 9223372036854775808.0L;

// A whole value as a signed 64-bit number.
std::int64_t ToInt64(long double whole)
{
    // Written so that NaN fails the test too.
    if (!(whole >= -kInt64Limit && whole < kInt64Limit))
        throw FloatError(kInvalidOperation);
    // Being whole, the value converts exactly in the current rounding mode;
    // a cast would switch the mode to truncation and back for every call.
    return std::llrintl(whole);
}

} // namespace

long double Div(long double a, long double b)
{
    if (b == 0)
        throw FloatError(a == 0 || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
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
    if (std::isinf(d) && std::isfinite(x))
        throw FloatError(kOverflow);
    return d;
}

std::int64_t RoundToWhole(long double x)
{
    // rintl rounds in the current mode, which is never changed from
    // round-to-nearest-even. Unlike nearbyintl it may raise the inexact flag,
    // which nothing reads, and so it compiles to one instruction instead of a
    // library call that saves and restores the floating-point environment.
    return ToInt64(std::rintl(x));
}

std::int64_t TruncToWhole(long double x)
{
    return ToInt64(WholePart(x));
}

std::int32_t Fit32(std::int64_t n)
{
    if (n < INT32_MIN || n > INT32_MAX)
        throw FloatError(kInvalidOperation);
    return static_cast<std::int32_t>(n);
}

long double WholePart(long double x)
{
    // Rounded to nearest and stepped back when that went up: the same value
    // as truncl, without switching the rounding mode for every call. Both
    // steps are exact, and the sign of x is kept ("-0.5" -> -0, as truncl gives).
    const long double magnitude = std::fabs(x);
    long double whole = std::rintl(magnitude);
    if (whole > magnitude)
        whole -= 1;
    return std::copysign(whole, x);
}

long double FracPart(long double x)
{
    return x - WholePart(x);
}

std::string ErrorBoxText(const std::string& message)
{
    constexpr unsigned char kFullStop = '.';
    if (!message.empty() && static_cast<unsigned char>(message.back()) > kFullStop)
        return message + '.';
    return message;
}

} // namespace kestrane
