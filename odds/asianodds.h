#pragma once
// The Asian odds formats and the implied probability of a price.
//
// Hong Kong odds are the winnings on a stake of 1 (EU odds - 1). Malay odds
// are the Hong Kong odds up to even money, and beyond it -1 over them (the
// stake that wins 1, negated). Indonesian odds are the Hong Kong odds from
// even money up, and below it -1 over them; they are US odds over 100.

#include <optional>
#include <string_view>

namespace kestrane {

enum class AsianFormat { HongKong, Malay, Indonesian, Implied };

struct AsianOdds {
    double hk = 0;
    double malay = 0;
    double indo = 0;
    double implied = 0; // per cent
};

// The formats of EU odds above 1, each one formula in extended precision
// rounded to double once.
//   AsianFromDecimal(1.5) -> hk 0.5, malay 0.5, indo -2, implied 66.666666666666671
//   AsianFromDecimal(2.0) -> hk 1, malay 1, indo 1, implied 50
//   AsianFromDecimal(3.0) -> hk 2, malay -0.5, indo 2, implied 33.333333333333336
AsianOdds AsianFromDecimal(double odds);

// The format named "hk", "malay", "indo" or "implied".
//   AsianFormatNamed("malay") -> Malay   AsianFormatNamed("us") -> nullopt
std::optional<AsianFormat> AsianFormatNamed(std::string_view name);

// EU odds from a price in one of the formats, or nothing where the value is
// not a price in it: Hong Kong above 0, Malay from -1 to 1 but not 0,
// Indonesian 1 or more or -1 or less, implied above 0 and below 100.
//   DecimalFromAsian(HongKong, 0.5) -> 1.5     DecimalFromAsian(Malay, -0.5) -> 3
//   DecimalFromAsian(Indonesian, -2) -> 1.5    DecimalFromAsian(Implied, 25) -> 4
//   DecimalFromAsian(Malay, 1.5) -> nullopt    DecimalFromAsian(Indonesian, 0.5) -> nullopt
std::optional<double> DecimalFromAsian(AsianFormat format, double value);

} // namespace kestrane
