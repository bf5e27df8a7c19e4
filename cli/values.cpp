#include "cli/values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrane::cli {

double CentsValue(std::int64_t cents)
{
    return static_cast<double>(cents) / 100;
}

double CentsValue(const mpz_class& cents)
{
    if (cents.fits_slong_p())
        return CentsValue(static_cast<std::int64_t>(cents.get_si()));
    // Past 2^63 cents the double is all that can be told anyway.
    return cents.get_d() / 100;
}

std::optional<double> ShownNumber(std::string_view text, char separator)
{
    std::string plain(text);
    for (char& c : plain) {
        if (c == separator)
            c = '.';
    }
    std::size_t start = !plain.empty() && plain[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data() + start, plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || start == plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string_view LabelText(std::string_view label)
{
    const std::size_t mark = label.find(" = ");
    return mark == std::string_view::npos ? label : label.substr(mark + 3);
}

std::optional<std::string_view> WrittenText(const std::vector<FieldWrite>& writes, std::string_view field)
{
    for (const FieldWrite& write : writes) {
        if (write.field == field)
            return std::string_view(write.text);
    }
    return std::nullopt;
}

std::optional<double> WrittenNumber(const std::vector<FieldWrite>& writes, std::string_view field, char separator)
{
    const std::optional<std::string_view> text = WrittenText(writes, field);
    return text ? ShownNumber(*text, separator) : std::nullopt;
}

std::vector<double> WrittenNumbers(const std::vector<FieldWrite>& writes, std::string_view stem, int count,
                                   char separator)
{
    std::vector<double> numbers;
    for (int i = 1; i <= count; ++i) {
        numbers.push_back(WrittenNumber(writes, std::string(stem) + std::to_string(i), separator)
                              .value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return numbers;
}

} // namespace kestrane::cli
