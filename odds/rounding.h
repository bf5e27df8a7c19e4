#pragma once
// Rounding of displayed decimal results to cents.

namespace kestrane {

// x rounded to two decimal places the way every displayed result is: x is
// divided by the double nearest 0.01 (slightly above it) in extended
// precision, 0.5 is added, the quotient is truncated to a 64-bit whole number
// and multiplied back. Negative values are the mirror image; zero has no sign.
// A quotient of 2^63 or more (x of about 9.2e16) fails with FloatError
// "Invalid floating point operation". The result is the double nearest
// n * f, which need not be the double nearest the decimal cents; GeneralText
// shows it as those cents all the same.
//   RoundToCents(1.234) -> 1.23     RoundToCents(0.125) -> 0.12
//   RoundToCents(2.675) -> 2.67     RoundToCents(54.655) -> 54.660000000000004 (shown 54.66)
//   RoundToCents(-1.236) -> -1.24   RoundToCents(-0.004) -> 0
double RoundToCents(double x);

} // namespace kestrane
