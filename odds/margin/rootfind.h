#pragma once
// Roots of a function on a bracket whose ends are known to differ in sign.

#include <cmath>
#include <limits>

namespace kestrane {

// The point of [a, b] where `f` changes sign, by Brent's method: inverse
// quadratic interpolation or the secant where they make progress, bisection
// where they do not, so the bracket always holds the root and the answer
// cannot diverge. It stops only when the bracket is down to a few units in
// the last place of a long double (2^-62 relative), the finest the
// arithmetic can tell apart, which is about 2^-11 of a double's last place:
// never at a loose tolerance. The caller proves the bracket: f(a) and f(b)
// must not have the same sign.
//   Brent([](long double x) { return 2 - x * x; }, 0, 2) -> 1.41421356237309504880L (sqrt 2, to 2^-62)
//   Brent([](long double x) { return x - 0.25L; }, 0, 1) -> 0.25L
template <class F>
long double Brent(F f, long double a, long double b)
{
    constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
    constexpr long double kTiny = std::numeric_limits<long double>::denorm_min();
    long double fa = f(a);
    long double fb = f(b);
    long double c = b;
    long double fc = fb;
    long double d = 0;
    long double e = 0;
    for (;;) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            // The root lies between a and b: c becomes the other end.
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            // b is always the end with the smaller value.
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const long double tol = 2 * kEpsilon * std::fabs(b) + kTiny;
        const long double half = (c - b) / 2;
        if (std::fabs(half) <= tol || fb == 0)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const long double s = fb / fa;
            long double p;
            long double q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const long double qa = fa / fc;
                const long double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::fabs(p);
            // Interpolate only where the step stays well inside the bracket
            // and shrinks faster than bisection would.
            if (2 * p < std::fmin(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (half > 0 ? tol : -tol);
        fb = f(b);
    }
}

} // namespace kestrane
