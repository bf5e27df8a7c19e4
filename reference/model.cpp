#include "reference/model.h"

#include "reference/exact.h"

#include <cmath>
#include <cstdlib>

namespace kestrane::reference {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::int64_t ToInt64(const mpz_class& z)
{
    // Low 64 bits, two's complement: only ever asked of values that fit.
    const mpz_class a = abs(z);
    const std::uint64_t low = mpz_get_ui(a.get_mpz_t());
    return static_cast<std::int64_t>(z < 0 ? ~low + 1 : low);
}

bool FitsInt64(const mpz_class& z)
{
    static const mpz_class kLow = -mpz_class{PowerOfTwo(63)};
    static const mpz_class kHigh = mpz_class{PowerOfTwo(63)} - 1;
    return z >= kLow && z <= kHigh;
}

bool FitsInt32(const mpz_class& z)
{
    static const mpz_class kLow = -mpz_class{PowerOfTwo(31)};
    static const mpz_class kHigh = mpz_class{PowerOfTwo(31)} - 1;
    return z >= kLow && z <= kHigh;
}

// Whether a >= 10^k, for a > 0: in whole numbers, as num against
// den * 5^k * 2^k (or num * 5^-k * 2^-k against den), without the rational 10^k.
bool AtLeastPowerOfTen(const mpq_class& a, long k)
{
    const auto n = static_cast<unsigned long>(k < 0 ? -k : k);
    const mpz_class& other = k >= 0 ? a.get_den() : a.get_num();
    mpz_class scaled;
    // Its final size at once (10^n has under 3.4n bits): no step reallocates.
    mpz_realloc2(scaled.get_mpz_t(), 34 * n / 10 + 64 + mpz_sizeinbase(other.get_mpz_t(), 2));
    mpz_ui_pow_ui(scaled.get_mpz_t(), 5, n);
    scaled *= other;
    mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), n);
    return k >= 0 ? a.get_num() >= scaled : scaled >= a.get_den();
}

// A first guess at a's decimal exponent from the value it was made from.
long GuessedExponent(long double hint)
{
    return static_cast<long>(std::floor(std::log10(std::fabs(hint)))) + 1;
}

// The exponent E with 10^(E-1) <= a < 10^E, for a > 0.
long DecimalExponent(const mpq_class& a, long double hint)
{
    long e = GuessedExponent(hint);
    while (AtLeastPowerOfTen(a, e))
        ++e;
    while (!AtLeastPowerOfTen(a, e - 1))
        --e;
    return e;
}

} // namespace

std::optional<double> ModelRoundToCents(double x)
{
    if (x < 0) {
        const auto mirrored = ModelRoundToCents(-x);
        if (!mirrored || *mirrored == 0)
            return mirrored;
        return -*mirrored;
    }
    static const mpq_class f = Exact(0.01);
    static const mpq_class kHalf{1, 2};
    static const mpq_class kLimit = PowerOfTwo(63);
    mpq_class q = RoundExtended(Exact(x) / f);
    q = RoundExtended(q + kHalf);
    if (q >= kLimit)
        return std::nullopt;
    const mpz_class n = Truncate(q);
    return ToMachineDouble(RoundDouble(RoundExtended(mpq_class{n} * f)));
}

std::string ModelNumberText(long double x, int digits, char separator)
{
    return ModelNumberText(ModelEighteenDigits(x), digits, separator);
}

EighteenDigits ModelEighteenDigits(long double x)
{
    if (x == 0)
        return {};
    const mpq_class a = abs(ExactLong(x));
    static const mpz_class kTenTo17 = mpz_class{PowerOfTen(17)};
    static const mpz_class kTenTo18 = mpz_class{PowerOfTen(18)};

    // Eighteen digits, nearest, an exact tie to even, first at a guessed
    // exponent g: a * 10^(18-g) rounds strictly between 10^17 and 10^18 only
    // when g is the exponent E, since for g > E it is below 10^17 before
    // rounding (so at most 10^17 after) and for g < E at least 10^18. Most
    // guesses are right, and the exponent then costs no power of ten of its own.
    long e = GuessedExponent(x);
    mpz_class eighteen = NearestEvenScaled(a, 18 - e);
    if (eighteen > kTenTo17 && eighteen < kTenTo18)
        return {eighteen.get_str(), e, x < 0};

    e = DecimalExponent(a, x);
    eighteen = NearestEvenScaled(a, 18 - e);
    if (eighteen == kTenTo18) {
        eighteen = kTenTo17;
        ++e;
    }
    return {eighteen.get_str(), e, x < 0};
}

std::string ModelNumberText(const EighteenDigits& eighteen, int digits, char separator)
{
    const std::string& all = eighteen.digits;
    if (all.empty())
        return "0";
    long e = eighteen.exponent;

    // Then `digits` of them; a first dropped digit of 5 or more rounds up,
    // added in the decimal digits themselves (a whole number of `digits`
    // digits), carried to the left; all nines become 10^digits, which is
    // 10^(digits-1) at the next exponent.
    std::string d = all.substr(0, static_cast<size_t>(digits));
    if (all[static_cast<size_t>(digits)] >= '5') {
        auto at = d.end();
        while (at != d.begin() && *(at - 1) == '9')
            *--at = '0';
        if (at == d.begin()) {
            d.front() = '1';
            ++e;
        } else {
            ++*(at - 1);
        }
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    const long k = static_cast<long>(d.size());

    std::string out = eighteen.negative ? "-" : "";
    if (e > digits || e < -3) {
        out += d[0];
        if (k > 1) {
            out += separator;
            out += d.substr(1);
        }
        out += 'E';
        const long shown = e - 1;
        if (shown < 0)
            out += '-';
        out += std::to_string(std::labs(shown));
    } else if (e <= 0) {
        out += '0';
        out += separator;
        out += std::string(static_cast<size_t>(-e), '0');
        out += d;
    } else if (k <= e) {
        out += d;
        out += std::string(static_cast<size_t>(e - k), '0');
    } else {
        out += d.substr(0, static_cast<size_t>(e));
        out += separator;
        out += d.substr(static_cast<size_t>(e));
    }
    return out;
}

std::optional<double> ModelParseDecimal(std::string_view text, char separator)
{
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string mantissa;
    long fractionDigits = 0;
    bool present = false;
    while (i < n && IsDigit(text[i])) {
        mantissa += text[i++];
        present = true;
    }
    if (i < n && (text[i] == '.' || text[i] == ',' || text[i] == separator)) {
        ++i;
        present = true;
        while (i < n && IsDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (!present)
        return std::nullopt;
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    const mpz_class m = mantissa.empty() ? mpz_class{0} : mpz_class{mantissa, 10};
    if (m == 0)
        return negative ? -0.0 : 0.0;
    const mpq_class value = mpq_class{m} * PowerOfTen(exponent - fractionDigits);
    if (value >= DoubleOverflowThreshold())
        return std::nullopt;
    const double d = ToMachineDouble(RoundDouble(value));
    return negative ? -d : d;
}

ExactFraction ModelSimplifyFrac(std::int64_t num, std::int64_t den)
{
    if (den <= 0)
        return {num, den};
    // The members after the divisors taken so far are num / d and den / d, so
    // the next divisor k divides both exactly when d * k divides their common
    // divisor g: the divisors taken are read off g alone.
    const mpz_class g = gcd(mpz_class{static_cast<long>(num)}, mpz_class{static_cast<long>(den)});
    mpz_class taken = 1;
    for (unsigned long k = 25; k >= 1; --k) {
        if (mpz_divisible_p(g.get_mpz_t(), mpz_class{taken * k}.get_mpz_t()))
            taken *= k;
    }
    return {ToInt64(mpz_class{static_cast<long>(num)} / taken), ToInt64(mpz_class{static_cast<long>(den)} / taken)};
}

FractionOutcome ModelDecToFrac(double x)
{
    if (!std::isfinite(x))
        return {Failure::InvalidOperation, {}};
    const mpq_class exact = Exact(x);
    const mpz_class whole = Truncate(exact);
    if (!FitsInt64(whole))
        return {Failure::InvalidOperation, {}};
    const mpq_class fraction = exact - mpq_class{whole};
    const mpz_class thousandths = NearestEven(RoundExtended(fraction * 1000));
    const mpz_class a = thousandths + (whole - 1) * 1000;
    // A price of about 2,147,000 or more has no 32-bit fraction of thousandths.
    if (!FitsInt32(a))
        return {Failure::InvalidOperation, {}};
    const ExactFraction r = ModelSimplifyFrac(ToInt64(a), 1000);
    if (r.num < 0)
        return {Failure::None, {r.den, r.num}};
    return {Failure::None, r};
}

ExactFraction ModelUSToFrac(std::int32_t moneyline)
{
    const mpq_class x = RoundDouble(RoundExtended(mpq_class{moneyline} / 100));
    const mpz_class whole = Truncate(x);
    const mpq_class fraction = x - mpq_class{whole};
    const mpz_class s =
        abs(NearestEven(mpq_class{whole})) * 100 + abs(NearestEven(RoundExtended(fraction * 100)));
    if (x >= 0)
        return ModelSimplifyFrac(ToInt64(s), 100);
    return ModelSimplifyFrac(100, ToInt64(s));
}

MoneylineOutcome ModelUKToUS(std::int32_t num, std::int32_t den)
{
    const bool numeratorBelow = num < den;
    const std::int32_t dividend = numeratorBelow ? den : num;
    const std::int32_t divisor = numeratorBelow ? num : den;
    const long factor = numeratorBelow ? -100 : 100;
    if (divisor == 0)
        return {dividend == 0 ? Failure::InvalidOperation : Failure::DivisionByZero, 0};
    const mpq_class quotient = RoundExtended(mpq_class{dividend} / mpq_class{divisor});
    const mpq_class scaled = RoundExtended(quotient * factor);
    const mpz_class r = NearestEven(scaled);
    // A moneyline beyond 32 bits would be meaningless: the step fails.
    if (!FitsInt32(r))
        return {Failure::InvalidOperation, 0};
    return {Failure::None, ToInt64(r)};
}

} // namespace kestrane::reference
