#pragma once
// The best whole-cent stake of a bet that shares out a position between the
// two ways an event can go: the cent whose smaller profit is largest, and of
// those the smallest.

#include "odds/exchange/exactunits.h"

#include <cstdint>

namespace kestrane::exchange {

// A profit as a straight line in the stake x in cents: at + per_cent * x, in
// whole parts of a cent: kCentParts of them (10^-16 of a price times 10^-4
// of a commission) unless the sum says otherwise. `rises` grows with the
// stake (per_cent above 0), `falls` shrinks with it (per_cent below 0).
// Int is Whole, or mpz_class where the parts of a cent leave 128 bits.
template <class Int>
struct ProfitLineOf {
    Int at = 0;
    Int per_cent = 0;

    Int At(std::int64_t stake) const { return at + per_cent * static_cast<long>(stake); }
};
using ProfitLine = ProfitLineOf<Whole>;

// How many parts of 10^-20 of a cent make one cent.
inline constexpr Whole kCentParts = static_cast<Whole>(kPriceUnit) * kAllCommission;

template <class Int>
struct SharedOutOf {
    ProfitLineOf<Int> rises;
    ProfitLineOf<Int> falls;
    // Commission in hundredths of a per cent taken from each profit that is
    // above 0 (the market's net winnings on an exchange), below all of it;
    // 0 where the lines already hold what commission there is.
    int net_commission = 0;
};
using SharedOut = SharedOutOf<Whole>;

// The profit after the net commission, in whole cents, nearest (halves to
// the even cent), from whole parts of which `cent_parts` make a cent.
//   ProfitCents(1050 * kCentParts, 0) -> 1050     ProfitCents(100 * kCentParts, 500) -> 95
//   ProfitCents(-100 * kCentParts, 500) -> -100 (no commission on a loss)
//   ProfitCents(kCentParts / 2, 0) -> 0 (half a cent, to the even cent)   ProfitCents(25, 0, 10) -> 2
//   ProfitCents(mpz_class(25), 0, mpz_class(10)) -> 2
std::int64_t ProfitCents(Whole profit_parts, int net_commission, Whole cent_parts = kCentParts);
std::int64_t ProfitCents(const mpz_class& profit_parts, int net_commission, const mpz_class& cent_parts);

// The stake from 0 up whose smaller profit, after the net commission, is the
// largest; of equal smaller profits the smallest stake. Both kinds of whole
// number give the same stake on the same lines.
//   back 10 at 8.8 laid at 7.8, no commission: rises {-1000 * kCentParts, kCentParts} (the lay wins),
//       falls {7800 * kCentParts, -68 * kCentParts / 10} (the back wins) -> 1128
//       (profits 1.28 and 1.296; at 1129 cents, 1.29 and 1.228)
std::int64_t BestCent(const SharedOut& bet);
std::int64_t BestCent(const SharedOutOf<mpz_class>& bet);

} // namespace kestrane::exchange
