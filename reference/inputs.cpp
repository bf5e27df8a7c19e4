#include "reference/inputs.h"

#include "reference/exact.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace kestrane::reference {

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int64_t Uniform(Rng& rng, std::int64_t low, std::int64_t high)
{
    return std::uniform_int_distribution<std::int64_t>{low, high}(rng);
}

bool Coin(Rng& rng) { return (rng() & 1) != 0; }

// A whole number with a random count of digits, 1 to maxDigits.
mpz_class RandomDigits(Rng& rng, int maxDigits)
{
    const int count = static_cast<int>(Uniform(rng, 1, maxDigits));
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + Uniform(rng, i == 0 ? 1 : 0, 9));
    return mpz_class{s, 10};
}

// Exactly `count` digits, the first not zero.
mpz_class FixedDigits(Rng& rng, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + Uniform(rng, i == 0 ? 1 : 0, 9));
    return mpz_class{s, 10};
}

double NearestDouble(const mpq_class& v)
{
    if (abs(v) >= DoubleOverflowThreshold())
        return v < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return ToMachineDouble(RoundDouble(v));
}

long double NearestLong(const mpq_class& v) { return ToMachineLong(RoundExtended(v)); }

// A few units in the last place either way.
double Nudge(Rng& rng, double x, int most)
{
    const auto steps = Uniform(rng, -most, most);
    const double toward = steps < 0 ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    for (auto i = std::llabs(steps); i > 0 && std::isfinite(x); --i)
        x = std::nextafter(x, toward);
    return std::isfinite(x) ? x : std::numeric_limits<double>::max();
}

long double NudgeLong(Rng& rng, long double x, int most)
{
    const auto steps = Uniform(rng, -most, most);
    const long double toward = steps < 0 ? -std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::infinity();
    for (auto i = std::llabs(steps); i > 0; --i)
        x = std::nextafter(x, toward);
    return x;
}

double RandomBitsDouble(Rng& rng)
{
    for (;;) {
        const std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            return x;
    }
}

// An extended value with a random significand and an exponent in [low, high].
long double RandomLong(Rng& rng, int low, int high)
{
    const std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
    const long double m = std::ldexp(static_cast<long double>(significand), -64);
    const long double x = std::ldexp(m, static_cast<int>(Uniform(rng, low, high)));
    return Coin(rng) ? -x : x;
}

template <class T>
T WithSign(Rng& rng, T x) { return Coin(rng) ? -x : x; }

// (digits + 1/2) * 10^exponent: a tie of the decimal rounding at that place.
mpq_class HalfAt(const mpz_class& digits, long exponent)
{
    return (mpq_class{digits} + mpq_class{1, 2}) * PowerOfTen(exponent);
}

} // namespace

double CentsInput(Rng& rng)
{
    switch (Uniform(rng, 0, 9)) {
    case 0:
    case 1:
    case 2: { // around a half cent
        const mpz_class cents = RandomDigits(rng, 17);
        return WithSign(rng, Nudge(rng, NearestDouble(HalfAt(cents, -2)), 6));
    }
    case 3: { // around a whole cent
        const mpq_class cents{RandomDigits(rng, 17)};
        return WithSign(rng, Nudge(rng, NearestDouble(cents / 100), 6));
    }
    case 4: { // around a power of ten, or five times one
        const mpq_class p = PowerOfTen(Uniform(rng, -5, 17)) * (Coin(rng) ? 1 : 5);
        return WithSign(rng, Nudge(rng, NearestDouble(p), 8));
    }
    case 5: { // where the cent count reaches 2^63
        const mpq_class limit = (PowerOfTwo(63) - mpq_class{1, 2}) * Exact(0.01);
        return WithSign(rng, Nudge(rng, NearestDouble(limit), 40));
    }
    case 6:
        return RandomBitsDouble(rng);
    case 7: { // prices and stakes typed with a few decimals
        const mpq_class v = mpq_class{RandomDigits(rng, 10)} / mpq_class{PowerOfTen(Uniform(rng, 0, 6))};
        return WithSign(rng, NearestDouble(v));
    }
    default: { // results of one division, as stakes are formed
        const double a = static_cast<double>(Uniform(rng, 1, 100000));
        const double b = static_cast<double>(Uniform(rng, 100, 100000)) / 100;
        return a / b;
    }
    }
}

long double NumberTextInput(Rng& rng, int digits)
{
    const bool asDouble = Coin(rng);
    auto nearest = [&](const mpq_class& v) -> long double {
        return asDouble ? static_cast<long double>(NearestDouble(v)) : NearestLong(v);
    };
    auto nudge = [&](long double x, int most) -> long double {
        return asDouble ? static_cast<long double>(Nudge(rng, static_cast<double>(x), most))
                        : NudgeLong(rng, x, most);
    };
    switch (Uniform(rng, 0, 9)) {
    case 0: { // a displayed result: a whole number of cents
        const mpq_class cents{RandomDigits(rng, 18)};
        return WithSign(rng, static_cast<long double>(NearestDouble(cents / 100)));
    }
    case 1: // around a power of ten: where fixed and scientific forms meet
        return WithSign(rng, nudge(nearest(PowerOfTen(Uniform(rng, -8, 20))), 8));
    case 2:
    case 3: { // around a tie of the kept digits
        const mpz_class kept = FixedDigits(rng, digits);
        return WithSign(rng, nudge(nearest(HalfAt(kept, Uniform(rng, -digits - 8, 8))), 6));
    }
    case 4: { // just below a tie, where eighteen digits round up onto it first
        const mpz_class eighteen = FixedDigits(rng, digits) * mpz_class{PowerOfTen(18 - digits)} +
                                   mpz_class{PowerOfTen(18 - digits)} / 2 - 1;
        return WithSign(rng, nudge(nearest(HalfAt(eighteen, Uniform(rng, -24, 4))), 6));
    }
    case 5: { // exact ties at the eighteenth digit: 19 significant digits ending in 5
        if (Coin(rng)) {
            // The kept digits, then 4 and nines: only the tie rule of the
            // eighteen-digit step decides whether the kept digits round up.
            const mpz_class kept = FixedDigits(rng, digits);
            const mpz_class tail = 5 * mpz_class{PowerOfTen(17 - digits)} - 1;
            const mpq_class v = mpq_class{kept * mpz_class{PowerOfTen(18 - digits)} + tail} + mpq_class{1, 2};
            return WithSign(rng, ToMachineLong(v));
        }
        const int fractionBits = static_cast<int>(Uniform(rng, 1, 3));
        const mpz_class whole = FixedDigits(rng, 19 - fractionBits);
        const mpq_class v = mpq_class{whole} + mpq_class{2 * Uniform(rng, 0, (1 << (fractionBits - 1)) - 1) + 1} /
                                                   PowerOfTwo(fractionBits);
        const long double x = ToMachineLong(v) * std::pow(10.0L, static_cast<int>(Uniform(rng, -20, 0)));
        return WithSign(rng, Uniform(rng, 0, 3) == 0 ? x : ToMachineLong(v));
    }
    case 6: // a sum of a fraction and one, carried in extended precision
    {
        const long double n = static_cast<long double>(Uniform(rng, 1, 100000));
        const long double d = static_cast<long double>(Uniform(rng, 1, 100000));
        return n / d + 1;
    }
    case 7:
        return RandomLong(rng, -70, 70);
    case 8:
        return Uniform(rng, 0, 9) == 0 ? RandomLong(rng, -16381, 16383)
                                        : static_cast<long double>(RandomBitsDouble(rng));
    default: { // a small number of significant digits
        const mpq_class v = mpq_class{RandomDigits(rng, 6)} * PowerOfTen(Uniform(rng, -10, 18));
        return WithSign(rng, nearest(v));
    }
    }
}

namespace {

// The significant digits S and exponent E of a positive dyadic value v = 0.S * 10^E, exactly.
std::pair<std::string, long> ExactDigits(const mpq_class& v)
{
    const mpz_class den = v.get_den();
    const long k = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2)) - 1; // den = 2^k
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(k));
    std::string s = mpz_class{v.get_num() * five}.get_str();
    const long e = static_cast<long>(s.size()) - k;
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    return {s, e};
}

char Mark(Rng& rng, char separator)
{
    const auto pick = Uniform(rng, 0, 2);
    return pick == 0 ? '.' : pick == 1 ? ',' : separator;
}

// Writes 0.S * 10^E as a text ParseDecimal takes, in one of its spellings.
std::string Spell(Rng& rng, bool negative, const std::string& s, long e, char separator)
{
    std::string out(static_cast<size_t>(Uniform(rng, 0, 4) == 0 ? Uniform(rng, 1, 3) : 0), ' ');
    if (negative)
        out += '-';
    else if (Uniform(rng, 0, 4) == 0)
        out += '+';
    const long style = (e > -25 && e < 40) ? Uniform(rng, 0, 2) : Uniform(rng, 0, 1);
    long exponent = 0;
    if (style == 0) { // d.ddd E(e-1)
        out += s[0];
        if (s.size() > 1 || Coin(rng)) {
            out += Mark(rng, separator);
            out += s.substr(1);
        }
        exponent = e - 1;
    } else if (style == 1) { // .ddd E e, or ddd E (e - len)
        if (Coin(rng)) {
            out += Mark(rng, separator);
            out += s;
            exponent = e;
        } else {
            out += s;
            exponent = e - static_cast<long>(s.size());
        }
    } else { // plain
        const long len = static_cast<long>(s.size());
        if (e <= 0) {
            out += Coin(rng) ? "0" : "";
            out += Mark(rng, separator);
            out += std::string(static_cast<size_t>(-e), '0') + s;
        } else if (e >= len) {
            out += s + std::string(static_cast<size_t>(e - len), '0');
            if (Coin(rng))
                out += Mark(rng, separator);
        } else {
            out += s.substr(0, static_cast<size_t>(e));
            out += Mark(rng, separator);
            out += s.substr(static_cast<size_t>(e));
        }
    }
    if (style != 2 || Uniform(rng, 0, 5) == 0) {
        out += Coin(rng) ? 'e' : 'E';
        if (exponent < 0)
            out += '-';
        else if (Coin(rng))
            out += '+';
        if (Uniform(rng, 0, 5) == 0)
            out += std::string(static_cast<size_t>(Uniform(rng, 1, 4)), '0');
        out += std::to_string(std::labs(exponent));
    }
    out += std::string(static_cast<size_t>(Uniform(rng, 0, 4) == 0 ? Uniform(rng, 1, 3) : 0), ' ');
    return out;
}

// The digits of a value near the midpoint between a double and the next one:
// exact, cut short (just below), or cut short with the last digit raised (just above).
std::pair<std::string, long> NearMidpoint(Rng& rng, const mpq_class& mid)
{
    auto [s, e] = ExactDigits(mid);
    const auto choice = Uniform(rng, 0, 2);
    if (choice == 0 || s.size() < 2)
        return {s, e};
    const auto keep = static_cast<size_t>(Uniform(rng, 1, std::min<std::int64_t>(static_cast<std::int64_t>(s.size()) - 1, 40)));
    mpz_class cut{s.substr(0, keep), 10};
    if (choice == 2)
        ++cut;
    std::string t = cut.get_str();
    if (t.size() > keep) // a carry added a digit
        ++e;
    while (t.size() > 1 && t.back() == '0')
        t.pop_back();
    return {t, e};
}

std::string RandomText(Rng& rng, char separator)
{
    static const std::string kAlphabet = "  +-.,eE0123456789";
    const auto length = Uniform(rng, 0, 12);
    std::string s;
    for (std::int64_t i = 0; i < length; ++i) {
        const auto pick = Uniform(rng, 0, static_cast<std::int64_t>(kAlphabet.size()) + 1);
        if (pick == static_cast<std::int64_t>(kAlphabet.size()))
            s += separator;
        else if (pick > static_cast<std::int64_t>(kAlphabet.size()))
            s += static_cast<char>(Uniform(rng, 0, 255));
        else
            s += kAlphabet[static_cast<size_t>(pick)];
    }
    return s;
}

} // namespace

std::string DecimalTextInput(Rng& rng, char separator)
{
    const bool negative = Uniform(rng, 0, 3) == 0;
    switch (Uniform(rng, 0, 9)) {
    case 0:
    case 1:
    case 2: { // near the midpoint of two neighbouring doubles, mostly of ordinary size
        const double d = Uniform(rng, 0, 3) == 0
                             ? std::fabs(RandomBitsDouble(rng))
                             : static_cast<double>(std::fabs(RandomLong(rng, -60, 60)));
        if (d == std::numeric_limits<double>::max())
            return "1";
        const mpq_class mid = (Exact(d) + Exact(std::nextafter(d, 2 * d + 1))) / 2;
        auto [s, e] = NearMidpoint(rng, mid);
        return Spell(rng, negative, s, e, separator);
    }
    case 3: { // the ends of the range: overflow and the smallest subnormals
        const mpq_class edge = Coin(rng) ? DoubleOverflowThreshold()
                                         : PowerOfTwo(-1075) * (2 * Uniform(rng, 0, 3) + 1);
        auto [s, e] = NearMidpoint(rng, edge);
        return Spell(rng, negative, s, e, separator);
    }
    case 4:
    case 5: { // a few digits: prices, stakes, money
        const auto digits = RandomDigits(rng, 9).get_str();
        return Spell(rng, negative, digits, Uniform(rng, -3, 7), separator);
    }
    case 6: { // many digits, any exponent
        auto digits = RandomDigits(rng, Uniform(rng, 0, 9) == 0 ? 400 : 30).get_str();
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        return Spell(rng, negative, digits, Uniform(rng, -420, 420), separator);
    }
    case 7: { // exponents at the reading limit
        std::string t = Coin(rng) ? "1" : "0.5";
        t += Coin(rng) ? "e" : "e-";
        t += std::string(static_cast<size_t>(Uniform(rng, 0, 3)), '0');
        t += std::to_string(Uniform(rng, 0, 3) == 0 ? Uniform(rng, 0, 60000) : Uniform(rng, 300, 5100));
        return t;
    }
    default:
        return RandomText(rng, separator);
    }
}

double OddsInput(Rng& rng, bool inRange)
{
    if (!inRange) {
        switch (Uniform(rng, 0, 4)) {
        case 0:
            return WithSign(rng, Nudge(rng, std::ldexp(1.0, 63), 4));
        case 1:
            return std::numeric_limits<double>::infinity() * (Coin(rng) ? 1 : -1);
        case 2:
            return std::numeric_limits<double>::quiet_NaN();
        default:
            return RandomBitsDouble(rng);
        }
    }
    const std::int64_t whole = Uniform(rng, 0, 3) == 0 ? Uniform(rng, -2146999, 2146999) : Uniform(rng, -3, 1000);
    switch (Uniform(rng, 0, 5)) {
    case 0:
    case 1: { // around a half thousandth
        const mpq_class v = mpq_class{whole} + (mpq_class{Uniform(rng, 0, 999)} + mpq_class{1, 2}) / 1000;
        return Nudge(rng, NearestDouble(v), 6);
    }
    case 2: { // around a whole thousandth
        const mpq_class v = mpq_class{whole} + mpq_class{Uniform(rng, 0, 999)} / 1000;
        return Nudge(rng, NearestDouble(v), 6);
    }
    case 3: // around a whole number, where the fraction part changes sign or vanishes
        return Nudge(rng, static_cast<double>(whole), 12);
    case 4: // around even money, where the first result becomes 0
        return Nudge(rng, NearestDouble(mpq_class{Uniform(rng, 9990, 10010)} / 10000), 10);
    default: {
        const double x = std::ldexp(static_cast<double>(rng() >> 11), -53) * 2147000.0;
        return Uniform(rng, 0, 3) == 0 ? WithSign(rng, x) : x / 1000;
    }
    }
}

std::int32_t MoneylineInput(Rng& rng)
{
    switch (Uniform(rng, 0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return static_cast<std::int32_t>(Uniform(rng, kMin, kMax));
    case 5:
    case 6:
        return static_cast<std::int32_t>(Uniform(rng, -100000, 100000));
    case 7:
        return static_cast<std::int32_t>(Coin(rng) ? kMin + Uniform(rng, 0, 1) * Uniform(rng, 0, 1000) : kMax - Uniform(rng, 0, 1000));
    default: {
        const std::int64_t m = Uniform(rng, kMin / 100, kMax / 100) * 100 + Uniform(rng, -2, 2);
        return static_cast<std::int32_t>(std::clamp(m, kMin, kMax));
    }
    }
}

std::pair<std::int32_t, std::int32_t> FractionInput(Rng& rng)
{
    auto fit = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, kMin, kMax)); };
    auto sign = [&](std::pair<std::int64_t, std::int64_t> p) {
        const auto s = Uniform(rng, 0, 5);
        if (s == 0)
            return std::pair{fit(-p.first), fit(-p.second)};
        if (s == 1)
            return std::pair{fit(-p.first), fit(p.second)};
        if (s == 2)
            return std::pair{fit(p.first), fit(-p.second)};
        return std::pair{fit(p.first), fit(p.second)};
    };
    switch (Uniform(rng, 0, 7)) {
    case 0:
    case 1:
    case 2: { // 100 * a/b is exactly some k + 1/2, or one unit off it
        const std::int64_t j = 2 * Uniform(rng, 100, Uniform(rng, 0, 3) == 0 ? 50000000 : 5000) + 1;
        const std::int64_t g = std::gcd(j, std::int64_t{200});
        const std::int64_t a0 = j / g;
        const std::int64_t b0 = 200 / g;
        const std::int64_t s = Uniform(rng, 1, std::max<std::int64_t>(1, kMax / a0));
        std::int64_t a = a0 * s;
        std::int64_t b = b0 * s;
        if (Uniform(rng, 0, 2) == 0)
            (Coin(rng) ? a : b) += Coin(rng) ? 1 : -1;
        // a/b above 1 is the numerator over the denominator; below, the other way.
        return sign(Coin(rng) ? std::pair{a, b} : std::pair{b, a});
    }
    case 3:
        return {static_cast<std::int32_t>(Uniform(rng, kMin, kMax)), static_cast<std::int32_t>(Uniform(rng, kMin, kMax))};
    case 4:
    case 5:
        return {static_cast<std::int32_t>(Uniform(rng, -1000, 1000)), static_cast<std::int32_t>(Uniform(rng, -1000, 1000))};
    case 6:
        return {static_cast<std::int32_t>(Uniform(rng, -3, 3)), static_cast<std::int32_t>(Uniform(rng, -3, 3))};
    default:
        return sign({RandomDigits(rng, 9).get_si(), RandomDigits(rng, 9).get_si()});
    }
}

std::pair<std::int32_t, std::int32_t> ReducibleFractionInput(Rng& rng)
{
    if (Coin(rng))
        return FractionInput(rng);
    std::int64_t common = 1;
    for (std::int64_t factors = Uniform(rng, 1, 6); factors > 0; --factors)
        common *= Uniform(rng, 2, 25);
    const std::int64_t most = kMax / common;
    return {static_cast<std::int32_t>(Uniform(rng, -most, most) * common),
            static_cast<std::int32_t>(Uniform(rng, -most / 8, most) * common)};
}

char SeparatorInput(Rng& rng)
{
    const auto pick = Uniform(rng, 0, 9);
    return pick < 5 ? '.' : pick < 9 ? ',' : ';';
}

} // namespace kestrane::reference
