#pragma once
// Numbers carried as the unevaluated sum of two long doubles (about 128
// significant bits), so that a closed form rounded once to double is the
// double nearest its exact value. Internal to odds/margin.

namespace kestrane::margin {

struct Wide {
    long double hi = 0;
    long double lo = 0; // |lo| at most half a unit in the last place of hi
};

// a + b exactly: TwoSum(1, 1e-30L) -> {1, 1e-30L}
Wide TwoSum(long double a, long double b);
// a * b exactly (Dekker's product, without fused multiply-add).
//   TwoProduct(1 + 2^-40, 1 + 2^-40) -> {1 + 2^-39, 2^-80}
Wide TwoProduct(long double a, long double b);

Wide operator+(const Wide& a, const Wide& b);
Wide operator-(const Wide& a, const Wide& b);
Wide operator*(const Wide& a, const Wide& b);
Wide operator/(const Wide& a, const Wide& b);
Wide Sqrt(const Wide& a);

// The value rounded to long double: ToLong({1, 1e-30L}) -> 1
long double ToLong(const Wide& a);
// The double nearest the value hi + lo, ties to even, with no double rounding
// through long double on the way.
//   NearestDouble({1, 2^-53}) -> 1 (a tie, to even)   NearestDouble({1, 2^-53 + 2^-100}) -> 1 + 2^-52
double NearestDouble(const Wide& a);

} // namespace kestrane::margin
