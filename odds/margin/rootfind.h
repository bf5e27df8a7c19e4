#pragma once
// Roots of a monotone function on a bracket whose ends are known to differ in sign.

namespace kestrane {

// The point of [lo, hi] where `f` changes sign, to the last bit of long double:
// the bracket is halved until no long double lies strictly between its ends, so
// the answer cannot diverge and is never a loose approximation. The caller
// proves the bracket: f(lo) >= 0 >= f(hi) for a falling f, the reverse for a
// rising one (`falling` says which); f is evaluated only strictly inside.
// Returns the end whose |f| is the smaller of the last two.
//   Bisect([](long double x) { return 2 - x * x; }, 0, 2, true) -> 1.41421356237309504880L (sqrt 2)
//   Bisect([](long double x) { return x - 0.25L; }, 0, 1, false) -> 0.25L
template <class F>
long double Bisect(F f, long double lo, long double hi, bool falling)
{
    long double lo_value = 0;
    long double hi_value = 0;
    bool lo_known = false;
    bool hi_known = false;
    for (;;) {
        const long double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi))
            break;
        const long double value = f(mid);
        if (value == 0)
            return mid;
        // On the side of lo when the value has lo's sign.
        if ((value > 0) == falling) {
            lo = mid;
            lo_value = value;
            lo_known = true;
        } else {
            hi = mid;
            hi_value = value;
            hi_known = true;
        }
    }
    if (lo_known && hi_known)
        return (lo_value < 0 ? -lo_value : lo_value) <= (hi_value < 0 ? -hi_value : hi_value) ? lo : hi;
    return lo_known ? hi : lo;
}

} // namespace kestrane
