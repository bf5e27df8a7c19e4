#pragma once
// An independent model of the number texts and the odds arithmetic, each
// written from its definition in exact rational arithmetic: a rounding step
// happens only where the definition has one, and exactly as it says.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::reference {

enum class Failure { None, DivisionByZero, InvalidOperation, Conversion };

// x / f with f the double nearest 0.01, rounded to 64 bits, plus one half,
// rounded to 64 bits, truncated, times f rounded to 64 then to 53 bits.
// Negative values mirror the positive ones; zero has no sign.
// nullopt: the quotient does not fit a signed 64-bit number.
//   ModelRoundToCents(0.125) -> 0.12   ModelRoundToCents(2.675) -> 2.67
std::optional<double> ModelRoundToCents(double x);

// General format with `digits` significant digits (15 or 3): 18 digits
// rounded to nearest first, then `digits` of them with a dropped 5 going up.
//   ModelNumberText(999.5, 3, '.') -> "1E3"   ModelNumberText(1e15, 15, '.') -> "1E15"
std::string ModelNumberText(long double x, int digits, char separator);

// The first 18 significant digits of x, rounded to nearest with an exact tie
// to even, and the exponent E with |x| near 0.d1d2...d18 * 10^E: the exact
// part of ModelNumberText, worked out once for every digit count. Zero has
// no digits.
//   ModelEighteenDigits(-2.5) -> {"250000000000000000", 1, negative}   ModelEighteenDigits(0) -> {"", 0}
struct EighteenDigits {
    std::string digits;
    long exponent = 0;
    bool negative = false;
};
EighteenDigits ModelEighteenDigits(long double x);

// ModelNumberText from a value's eighteen digits.
//   ModelNumberText(ModelEighteenDigits(999.5), 3, '.') -> "1E3"
std::string ModelNumberText(const EighteenDigits& eighteen, int digits, char separator);

// The decimal value of the text rounded to the nearest double; nullopt when
// the text does not follow the grammar or its value rounds beyond the double range.
//   ModelParseDecimal(" -2.5 ", '.') -> -2.5   ModelParseDecimal("1E", '.') -> 1
//   ModelParseDecimal("1e5000", '.') -> nullopt (digits left over)
std::optional<double> ModelParseDecimal(std::string_view text, char separator);

// Trial divisors 25 down to 1, each once; a denominator <= 0 is left alone.
// Whole numbers of any size, so callers can see what a 32-bit result should be.
struct ExactFraction {
    std::int64_t num = 0;
    std::int64_t den = 0;
};
ExactFraction ModelSimplifyFrac(std::int64_t num, std::int64_t den);

// A fraction or the failure that stops the operation.
struct FractionOutcome {
    Failure failure = Failure::None;
    ExactFraction fraction;
};

// EU odds to thousandths, reduced; negative first results exchanged.
// Thousandths beyond 32 bits (|x| of about 2,147,000 or more) fail.
FractionOutcome ModelDecToFrac(double x);

// A moneyline to a reduced fraction; never fails. For -2147483648 the sum
// 2^31 is kept exact and reduced.
ExactFraction ModelUSToFrac(std::int32_t moneyline);

// A moneyline or the failure; one beyond 32 bits fails.
struct MoneylineOutcome {
    Failure failure = Failure::None;
    std::int64_t moneyline = 0;
};
MoneylineOutcome ModelUKToUS(std::int32_t num, std::int32_t den);

} // namespace kestrane::reference
