#pragma once
// A price as the exchange sums take it: EU odds as an exact fraction, so that
// a price typed as 4/6 is 5/3 and not the double nearest it.

#include "odds/error.h"
#include "odds/exchange/exactunits.h"

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace kestrane::exchange {

// The finest denominator a price keeps: with it every exchange sum stays
// within 128 bits (the prices 10^4 at most, the stakes 10^9 cents).
inline constexpr Whole kFinestDenominator = static_cast<Whole>(kPriceUnit) * 100; // 10^18

// EU odds num / den, in lowest terms, den from 1 to kFinestDenominator.
struct Price {
    Whole num = 0;
    Whole den = 1;

    Price() = default;
    // A fraction already in lowest terms, den from 1 to kFinestDenominator.
    //   Price(5, 3) -> 5/3 (4/6)
    constexpr Price(Whole n, Whole d)
        : num(n), den(d)
    {
    }
    // The decimal a double reads as: the shortest digits that give it back.
    // A double that is not a price from 1 to kHighestOdds gives one that the
    // sums refuse as such (0, or just above kHighestOdds).
    //   Price(2.27) -> 227/100   Price(1 + 4.0 / 6) -> 3333333333333333/2000000000000000
    Price(double odds);
    // The odds exactly, where their denominator is at most kFinestDenominator;
    // else the nearest multiple of 10^-16 (halves to the even one). Odds
    // above kHighestOdds give kHighestOdds + 1.
    //   Price(mpq_class(5, 3)) -> 5/3   Price(mpq_class(1, 3) + 1) -> 4/3
    //   Price(mpq_class(10, 3) * mpq_class("1/10000000000000000000")) -> nearest 10^-16 of it
    explicit Price(const mpq_class& odds);

    friend bool operator==(const Price&, const Price&) = default;
};

// Two prices in whole parts of one common unit, 1 / `unit`: their least
// common denominator, so both are exact.
template <class Int>
struct ScaleOf {
    Int unit;
    Int first;
    Int second;
};
using OneScale = ScaleOf<Whole>;

// The common scale in 128 bits where the least common denominator is at
// most kFinestDenominator, within which every exchange sum fits them; else
// nothing, and the sums take OnExactScale.
//   OnOneScale(5/3, 3/2) -> unit 6, first 10, second 9
//   OnOneScale(227/100, 2) -> unit 100, first 227, second 200
//   OnOneScale(4/3, (10^18 + 1) / 10^18) -> nothing (a common denominator of 3 * 10^18)
std::optional<OneScale> OnOneScale(const Price& first, const Price& second);

// The common scale in GMP's whole numbers, whatever its size.
//   OnExactScale(5/3, 3/2) -> unit 6, first 10, second 9
//   OnExactScale(4/3, (10^18 + 1) / 10^18) -> unit 3 * 10^18, first 4 * 10^18, second 3 * 10^18 + 3
ScaleOf<mpz_class> OnExactScale(const Price& first, const Price& second);

// A typed price read as ReadExactPrice reads it (odds/exactprice.h), as
// the sums take it; a text it refuses is an Input error with its message.
//   ReadExchangePrice("4/6", "the back odds", '.') -> 5/3   ReadExchangePrice(" 2.27", "the price", '.') -> 227/100
//   ReadExchangePrice("5", "the back odds", '.') -> Input "the back odds \"5\": US odds run from +100 up
//       and from -100 down; write 5.0 for EU odds"
Result<Price> ReadExchangePrice(std::string_view text, std::string_view name, char separator);

} // namespace kestrane::exchange
