#include "reference/fairexact.h"

#include "reference/bigreal.h"

#include <functional>

namespace kestrane::reference {
namespace {

using Reals = std::vector<BigReal>;
using Equation = std::function<BigReal(const BigReal&)>;

BigReal TwoTo(int exponent)
{
    BigReal r(1);
    const BigReal base(exponent < 0 ? 0.5 : 2);
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
        r = r * base;
    return r;
}

// The root of f near `start` (good to about 53 bits), by the secant method,
// confirmed (unless `confirm` is false) by a change of sign within 2^-150
// (relative) on either side; none when not confirmed.
std::optional<BigReal> Polish(const Equation& f, const BigReal& start, bool confirm = true)
{
    static const BigReal kStep = TwoTo(-56);
    static const BigReal kClose = TwoTo(-190);
    static const BigReal kProof = TwoTo(-150);
    static const BigReal kTiny = TwoTo(-400);
    BigReal x0 = start;
    BigReal x1 = start + Abs(start) * kStep + kTiny;
    BigReal f0 = f(x0);
    BigReal f1 = f(x1);
    for (int i = 0; i < 100 && f1.Sign() != 0; ++i) {
        const BigReal slope = f1 - f0;
        if (slope.Sign() == 0)
            break;
        const BigReal x2 = x1 - f1 * (x1 - x0) / slope;
        x0 = x1;
        f0 = f1;
        x1 = x2;
        f1 = f(x1);
        if (!(Abs(x1 - x0) > Abs(x1) * kClose))
            break;
    }
    if (!confirm)
        return x1;
    const BigReal width = Abs(x1) * kProof + kTiny;
    const int below = f(x1 - width).Sign();
    const int above = f(x1 + width).Sign();
    if (below * above > 0)
        return std::nullopt;
    return x1;
}

struct Exact {
    Reals p;
    std::optional<BigReal> parameter;
    bool solved = true;
};

Exact Failed()
{
    Exact exact;
    exact.solved = false;
    return exact;
}

// Binary entropy in nats; 0 at 0 and 1.
BigReal Entropy(const BigReal& x)
{
    const BigReal one(1);
    BigReal h;
    if (x.Sign() > 0)
        h = h - x * Log(x);
    if ((one - x).Sign() > 0)
        h = h - (one - x) * Log(one - x);
    return h;
}

// The squared Jensen-Shannon distance between the two-way bets p and r.
BigReal SquaredDistance(const BigReal& p, const BigReal& r)
{
    const BigReal half(0.5);
    return Entropy((p + r) * half) - (Entropy(p) + Entropy(r)) * half;
}

// Where the library finds no Jensen-Shannon distance that removes the margin:
// the probabilities at the largest distance any outcome allows (one of them
// 0), by bisection at 200 bits. Their sum is still above 1 when the library
// is right.
Exact JsdAtWidest(const Reals& r, const BigReal& margin)
{
    const BigReal zero(0), one(1), half(0.5);
    if (margin.Sign() <= 0)
        return Failed();
    BigReal widest = SquaredDistance(zero, r.front());
    for (const BigReal& ri : r) {
        if (SquaredDistance(zero, ri) < widest)
            widest = SquaredDistance(zero, ri);
    }
    Exact exact;
    BigReal total;
    for (const BigReal& ri : r) {
        BigReal lo = zero, hi = ri;
        for (int i = 0; i < 220; ++i) {
            const BigReal mid = (lo + hi) * half;
            if ((SquaredDistance(mid, ri) - widest).Sign() > 0)
                lo = mid;
            else
                hi = mid;
        }
        // The outcome that sets the widest distance reaches 0 itself.
        exact.p.push_back(SquaredDistance(zero, ri) > widest ? lo : zero);
        total += exact.p.back();
    }
    if (!(total > one))
        return Failed();
    return exact;
}

Exact Solve(MarginMethod method, const Reals& r, const BigReal& sum, const BigReal& margin, std::optional<double> start,
            std::span<const double> start_p)
{
    const BigReal one(1);
    const BigReal n(static_cast<double>(r.size()));
    Exact exact;
    const auto sum_less_one = [&](const std::function<BigReal(const BigReal&, const BigReal&)>& p) {
        return [&r, &one, p](const BigReal& x) {
            BigReal total;
            for (const BigReal& ri : r)
                total += p(ri, x);
            return total - one;
        };
    };
    switch (method) {
    case MarginMethod::Basic:
        for (const BigReal& ri : r)
            exact.p.push_back(ri / sum);
        return exact;
    case MarginMethod::Additive:
    case MarginMethod::Wpo: {
        const BigReal shift = margin / n;
        for (const BigReal& ri : r)
            exact.p.push_back(ri - shift);
        if (method == MarginMethod::Additive)
            exact.parameter = shift;
        return exact;
    }
    case MarginMethod::BalancedBook: {
        const BigReal z = margin / (n - one);
        for (const BigReal& ri : r)
            exact.p.push_back((ri - z) / (one - z));
        exact.parameter = z;
        return exact;
    }
    case MarginMethod::Goto: {
        Reals errors;
        BigReal total;
        for (const BigReal& ri : r) {
            errors.push_back(Sqrt(one - ri));
            total += errors.back();
        }
        const BigReal step = margin / total;
        for (std::size_t i = 0; i < r.size(); ++i)
            exact.p.push_back(r[i] - step * errors[i]);
        exact.parameter = step;
        return exact;
    }
    case MarginMethod::Power: {
        const auto p = [](const BigReal& ri, const BigReal& e) { return Pow(ri, e); };
        const auto e = Polish(sum_less_one(p), one / BigReal(start.value_or(1)));
        if (!e)
            return Failed();
        for (const BigReal& ri : r)
            exact.p.push_back(p(ri, *e));
        exact.parameter = one / *e;
        return exact;
    }
    case MarginMethod::OddsRatio: {
        const auto p = [one](const BigReal& ri, const BigReal& c) { return ri / (c * (one - ri) + ri); };
        const auto c = Polish(sum_less_one(p), BigReal(start.value_or(1)));
        if (!c)
            return Failed();
        for (const BigReal& ri : r)
            exact.p.push_back(p(ri, *c));
        exact.parameter = *c;
        return exact;
    }
    case MarginMethod::Shin: {
        const auto p = [one, &sum](const BigReal& ri, const BigReal& z) {
            const BigReal four(4), two(2);
            return (Sqrt(z * z + four * (one - z) * ri * ri / sum) - z) / (two * (one - z));
        };
        const auto z = Polish(sum_less_one(p), BigReal(start.value_or(0.01)));
        if (!z)
            return Failed();
        for (const BigReal& ri : r)
            exact.p.push_back(p(ri, *z));
        exact.parameter = *z;
        return exact;
    }
    case MarginMethod::Jsd: {
        if (!start || start_p.size() != r.size())
            return JsdAtWidest(r, margin);
        bool inner_failed = false;
        bool confirm = false; // the inner roots are confirmed once, at the outer root
        const auto probabilities = [&](const BigReal& squared) {
            Reals p;
            for (std::size_t i = 0; i < r.size(); ++i) {
                const BigReal& ri = r[i];
                const auto excess = [&ri, &squared](const BigReal& q) { return SquaredDistance(q, ri) - squared; };
                const auto pi = Polish(excess, BigReal(start_p[i]), confirm);
                inner_failed = inner_failed || !pi;
                p.push_back(pi.value_or(ri));
            }
            return p;
        };
        const auto outer = [&](const BigReal& squared) {
            BigReal total;
            for (const BigReal& pi : probabilities(squared))
                total += pi;
            return total - one;
        };
        const auto squared = Polish(outer, BigReal(*start) * BigReal(*start));
        if (!squared || inner_failed)
            return Failed();
        confirm = true;
        exact.p = probabilities(*squared);
        if (inner_failed)
            return Failed();
        exact.parameter = Sqrt(*squared);
        return exact;
    }
    }
    return Failed();
}

} // namespace

ExactFair ExactFairOdds(MarginMethod method, std::span<const double> prices, std::optional<double> start,
                        std::span<const double> start_probabilities)
{
    const BigReal one(1);
    Reals r;
    BigReal sum;
    for (double price : prices) {
        r.push_back(one / BigReal(price));
        sum += r.back();
    }
    const BigReal margin = sum - one;
    ExactFair fair;
    fair.margin = margin.ToDouble();
    const Exact exact = Solve(method, r, sum, margin, start, start_probabilities);
    fair.solved = exact.solved;
    for (const BigReal& p : exact.p) {
        fair.probabilities.push_back(p.ToDouble());
        fair.fair_odds.push_back((one / p).ToDouble());
    }
    if (exact.parameter)
        fair.parameter = exact.parameter->ToDouble();
    return fair;
}

} // namespace kestrane::reference
