#pragma once
// A binary value's leading decimal digits, and the one table of powers of ten
// that the number texts and the number reader share.
//
// Every figure shown goes through DecimalDigits, so it has a fast path: a
// value is m * 2^b with m its significand, so value * 10^k is m * 5^k / 2^-(b+k),
// a whole number of at most 127 bits over a power of two; its quotient is the
// digits and its remainder rounds them, exactly and with integers only. That
// covers the values the calculators show (about 10^-10 to 10^18). The plain
// version, the C library's printing (exact in glibc), answers the rest, and
// a seeded test holds the fast path to it on the whole of the fast path's range.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kestrane {

// base^0 ... base^(count - 1) in whole numbers.
template <std::uint64_t base, std::size_t count>
constexpr std::array<std::uint64_t, count> PowersOf()
{
    std::array<std::uint64_t, count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < count; ++i)
        powers[i] = powers[i - 1] * base;
    return powers;
}

// 10^0 ... 10^19, every power of ten that 64 bits hold.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = PowersOf<10, 20>();

// The same powers as doubles, 10^-11 ... 10^22, each the double nearest it;
// from 10^0 to 10^22 that is the power exactly (5^22 is below 2^53).
inline constexpr int kLeastDoublePower = -11;
inline constexpr int kLargestExactDoublePower = 22;
inline constexpr std::array<double, kLargestExactDoublePower - kLeastDoublePower + 1> kDoublePowersOfTen = [] {
    std::array<double, kLargestExactDoublePower - kLeastDoublePower + 1> powers{};
    double power = 1;
    for (int p = 0; p <= kLargestExactDoublePower; ++p, power *= 10)
        powers[static_cast<std::size_t>(p - kLeastDoublePower)] = power;
    // One correctly rounded division each: the nearest double to 10^-p.
    for (int p = 1; p <= -kLeastDoublePower; ++p)
        powers[static_cast<std::size_t>(-p - kLeastDoublePower)] =
            1.0 / powers[static_cast<std::size_t>(p - kLeastDoublePower)];
    return powers;
}();

// 10^p as a double, for kLeastDoublePower <= p <= kLargestExactDoublePower.
//   DoublePowerOfTen(3) -> 1000   DoublePowerOfTen(-1) -> 0.1 (the nearest double)
constexpr double DoublePowerOfTen(int p)
{
    return kDoublePowersOfTen[static_cast<std::size_t>(p - kLeastDoublePower)];
}

// value = digits * 10^(exponent - count + 1): the first digit stands at 10^exponent.
struct LeadingDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
    friend bool operator==(const LeadingDigits&, const LeadingDigits&) = default;
};

// The `count` (1 to 18) most significant decimal digits of a positive finite
// value, rounded to nearest with ties to the even neighbour, as printf
// rounds them; a carry past the last nine gives 10...0 one place up.
//   DecimalDigits(0.5, 17) -> {50000000000000000, -1}
//   DecimalDigits(1234.5L, 4) -> {1234, 3}      DecimalDigits(1235.5L, 4) -> {1236, 3}
//   DecimalDigits(9999.5L, 4) -> {1000, 4}      DecimalDigits(1e-300L, 3) -> {100, -300} (plain version)
inline LeadingDigits DecimalDigits(long double magnitude, int count);
inline LeadingDigits DecimalDigits(double magnitude, int count);

// The fast path alone: false where it cannot answer (a value below about
// 10^-10, from about 10^18 up, or not a normal number). Inline, so that the
// count is a constant where it is called: the 17-digit texts of the command
// line's output are a fifth of a batch's time.
//   ExactDigits(0.5, 17, out) -> true, out {50000000000000000, -1}   ExactDigits(1e300, 17, out) -> false
inline bool ExactDigits(long double magnitude, int count, LeadingDigits& out);
inline bool ExactDigits(double magnitude, int count, LeadingDigits& out);

// The plain version, from the C library's printing of the value.
//   PrintedDigits(0.5L, 17) -> {50000000000000000, -1}
LeadingDigits PrintedDigits(long double magnitude, int count);

namespace detail {

using Wide = unsigned __int128;

// 5^0 ... 5^27, the powers that fit 64 bits, so that a significand times one
// is a single 64 x 64-bit product.
inline constexpr std::array<std::uint64_t, 28> kPowersOfFive = PowersOf<5, 28>();

// A positive normal value as significand * 2^exponent, the significand's top bit set.
struct Binary {
    std::uint64_t significand = 0;
    int exponent = 0;
};

static_assert(std::endian::native == std::endian::little && std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384,
              "the digits are read from the x87 extended format");

inline bool Decompose(long double magnitude, Binary& out)
{
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const char*>(&magnitude) + sizeof m, sizeof biased);
    biased &= 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || !(m >> 63))
        return false; // denormal, infinite, NaN or not a normal extended number
    out = {m, biased - 16383 - 63};
    return true;
}

inline bool Decompose(double magnitude, Binary& out)
{
    // Read from the double's own bits: no extended value is stored and read back.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    if (biased == 0 || biased == 0x7FF)
        return false;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    out = {significand << 11, biased - 1023 - 63};
    return true;
}

template <class Float>
inline bool FastDigits(Float magnitude, int count, LeadingDigits& out)
{
    Binary v;
    if (count < 1 || count > 18 || !Decompose(magnitude, v))
        return false;
    // floor(log10(2^(exponent + 63))), the leading digit's place or one below
    // it, set by the power of ten above it; the loop below checks it.
    int p = ((v.exponent + 63) * 78913) >> 18;
    if (p + 1 >= kLeastDoublePower && p + 1 <= kLargestExactDoublePower && magnitude >= DoublePowerOfTen(p + 1))
        ++p;
    const std::uint64_t least = kPowersOfTen[static_cast<std::size_t>(count - 1)];
    const std::uint64_t beyond = kPowersOfTen[static_cast<std::size_t>(count)];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = count - 1 - p;     // magnitude * 10^k has `count` digits before the point
        const int shift = -(v.exponent + k); // magnitude * 10^k = significand * 5^k / 2^shift
        if (k < 0 || k >= static_cast<int>(kPowersOfFive.size()) || shift <= 0 || shift >= 128)
            return false;
        const Wide scaled = Wide{v.significand} * kPowersOfFive[static_cast<std::size_t>(k)];
        const Wide whole = scaled >> shift;
        if (whole < least) {
            --p;
            continue;
        }
        if (whole >= beyond) {
            ++p;
            continue;
        }
        // To the nearest, ties to even, with no branch on the bits cut off (as
        // good as a coin toss to predict): just under a half, and one more
        // where the last digit kept is odd, carries into it exactly when it is
        // to be rounded up.
        const Wide bump = (Wide{1} << (shift - 1)) - 1 + (whole & 1);
        auto rounded = static_cast<std::uint64_t>((scaled + bump) >> shift);
        if (rounded == beyond) {
            rounded = least;
            ++p;
        }
        out = {rounded, p};
        return true;
    }
    return false;
}

} // namespace detail

inline bool ExactDigits(long double magnitude, int count, LeadingDigits& out)
{
    return detail::FastDigits(magnitude, count, out);
}

inline bool ExactDigits(double magnitude, int count, LeadingDigits& out)
{
    return detail::FastDigits(magnitude, count, out);
}

inline LeadingDigits DecimalDigits(long double magnitude, int count)
{
    LeadingDigits result;
    if (!ExactDigits(magnitude, count, result))
        result = PrintedDigits(magnitude, count);
    return result;
}

inline LeadingDigits DecimalDigits(double magnitude, int count)
{
    LeadingDigits result;
    if (!ExactDigits(magnitude, count, result))
        result = PrintedDigits(magnitude, count);
    return result;
}

} // namespace kestrane
