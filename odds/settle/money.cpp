#include "odds/settle/money.h"

namespace kestrane {
namespace {

// The digits of n (0 or more) with `decimals` of them after the separator,
// trailing zeros after it dropped unless kept.
std::string DecimalDigits(const mpz_class& n, std::size_t decimals, char separator, bool keep_zeros = false)
{
    std::string digits = n.get_str();
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    while (!keep_zeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += separator + fraction;
    return text;
}

} // namespace

mpz_class ToCents(const mpq_class& amount, Rounding rounding)
{
    mpq_class cents = amount * 100;
    if (rounding == Rounding::kNearest)
        cents += mpq_class(1, 2);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), cents.get_num_mpz_t(), cents.get_den_mpz_t());
    return whole;
}

std::string SettledText(const mpz_class& cents, char separator)
{
    const std::string digits = DecimalDigits(abs(cents), 2, separator);
    return cents < 0 ? "-" + digits : digits;
}

std::string CentsWithDecimalsText(const mpz_class& cents, char separator)
{
    const std::string digits = DecimalDigits(abs(cents), 2, separator, true);
    return cents < 0 ? "-" + digits : digits;
}

std::string ExactAmountText(const mpq_class& amount, char separator)
{
    // The denominator divides a power of ten when it has no prime factor but 2 and 5.
    mpz_class rest = amount.get_den();
    const std::size_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    rest >>= twos;
    std::size_t fives = 0;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
        rest /= 5;
        ++fives;
    }
    if (rest != 1)
        return amount.get_str();
    const std::size_t decimals = twos > fives ? twos : fives;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, decimals);
    const mpz_class scaled = abs(amount.get_num()) * (power / amount.get_den());
    const std::string digits = DecimalDigits(scaled, decimals, separator);
    return amount < 0 ? "-" + digits : digits;
}

} // namespace kestrane
