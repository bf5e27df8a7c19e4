#include "cli/exacttext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace kestrane::cli {
namespace {

using Wide = unsigned __int128;

constexpr int kDigits = 17;
constexpr std::uint64_t kLeast = 10'000'000'000'000'000; // 10^16, the least 17-digit number

// 5^0 ... 5^20: 10^s is 5^s 2^s, and 5^20 still fits 64 bits, so a
// significand times 5^s is one 64 x 64-bit product.
constexpr auto kFives = [] {
    std::array<std::uint64_t, 21> fives{};
    std::uint64_t five = 1;
    for (std::uint64_t& f : fives) {
        f = five;
        five *= 5;
    }
    return fives;
}();

// 10^-5 ... 10^17 as the nearest doubles
constexpr std::array<double, 23> kTens{1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5, 1e6,
                                       1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// The 17 significant digits of a positive normal double from 10^-4 to below 2^52
// (printf's %.17g has no exponent up to 10^17), ties to even, as the number
// d1 d2 ... d17 and the decimal exponent of d1; false outside that range,
// which the caller leaves to the C++ library.
// Exact: value * 10^s is significand * 5^s / 2^(shift - s), a whole number
// of at most 100 bits shifted right, so the digits and the rounding come
// from integers.
//   Digits17(0.5) -> 50000000000000000, exponent -1
bool Digits17(double value, std::uint64_t& digits, int& exponent)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased >= 0x7FF || value < 1e-4)
        return false;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased; // value = significand / 2^shift
    // The decimal exponent from the binary one, off by one at most, then set
    // by the nearest double to the next power of ten (the loop below checks it).
    int k = ((biased - 1023) * 78913) >> 18; // floor(e2 * log10(2))
    if (k >= -5 && k <= 16 && value >= kTens[k + 6])
        ++k;
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = kDigits - 1 - k; // value * 10^scale has 17 digits before the point
        const int right = shift - scale;   // value * 10^scale = significand * 5^scale / 2^right
        if (scale < 0 || scale >= static_cast<int>(kFives.size()) || right < 0)
            return false;
        const Wide scaled = Wide{significand} * kFives[scale];
        const auto whole = static_cast<std::uint64_t>(scaled >> right);
        if (whole < kLeast) {
            --k;
            continue;
        }
        if (whole >= kLeast * 10) {
            ++k;
            continue;
        }
        // To the nearest, ties to even, with no branch on the bits cut off
        // (as good as a coin toss to predict): just under a half, and one
        // more where the last digit kept is odd, carries into it exactly
        // when it is to be rounded up.
        const Wide bump = right > 0 ? (Wide{1} << (right - 1)) - 1 + (whole & 1) : 0;
        std::uint64_t rounded = static_cast<std::uint64_t>((scaled + bump) >> right);
        if (rounded == kLeast * 10) { // 99...95 and up: one digit more
            rounded = kLeast;
            ++k;
        }
        digits = rounded;
        exponent = k;
        return true;
    }
    return false;
}

// The text is put together in registers and stored word by word; the
// digits' order in a word is the order of its bytes in memory.
static_assert(std::endian::native == std::endian::little);

// The eight digits of a number below 10^8 as eight characters in one word,
// the first digit in its lowest byte, worked out in lanes side by side:
// halves of four digits in 32-bit lanes, pairs in 16-bit lanes, then digits
// in bytes. Each lane's quotient is a product and a shift (x * 10486 >> 20
// is x / 100 below 43,699; x * 103 >> 10 is x / 10 below 100).
//   EightDigits(12345678) -> the bytes "12345678"
std::uint64_t EightDigits(std::uint32_t value)
{
    const std::uint64_t halves = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F'0000007F;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F'000F000F;
    const std::uint64_t digits = tens | ((pairs - tens * 10) << 8);
    return digits + 0x30303030'30303030; // '0' in every byte
}

} // namespace

std::string ExactText(double value)
{
    std::string text;
    AppendExactText(text, value);
    return text;
}

std::string_view ExactText(double value, ExactTextSpace& space)
{
    char* const end = WriteExactText(value, space.data());
    return std::string_view(space.data(), static_cast<std::size_t>(end - space.data()));
}

char* WriteExactText(double value, char* const text)
{
    char* end = text;
    std::uint64_t digits = 0;
    int exponent = 0;
    if (Digits17(value < 0 ? -value : value, digits, exponent)) {
        // As %.17g: fixed point, trailing zeros and a bare point left out.
        // The first digit, then digits 2 to 17 as one 128-bit word; they are
        // stored 16 at a time, which the space has room for, and the end is
        // set after the last digit kept.
        constexpr std::uint64_t kEight = 100'000'000;
        const auto high = static_cast<std::uint32_t>(digits / kEight); // 9 digits
        const auto first = static_cast<char>('0' + high / kEight);
        const Wide rest = Wide{EightDigits(high % kEight)}
                          | Wide{EightDigits(static_cast<std::uint32_t>(digits % kEight))} << 64;
        // One past the last digit kept, counted on the number: most have no
        // trailing zero, and one division by 10 tells.
        int last = kDigits;
        for (std::uint64_t left = digits; last > exponent + 1 && left % 10 == 0; left /= 10)
            --last;
        if (value < 0)
            *end++ = '-';
        if (exponent < 0) { // "0.", then the zeros after the point (3 at most)
            std::memcpy(end, "0.000", 5);
            end += 1 - exponent;
            *end = first;
            std::memcpy(end + 1, &rest, sizeof rest);
            end += last;
        } else { // the whole part, then the point and the digits after it
            *end = first;
            std::memcpy(end + 1, &rest, sizeof rest);
            end[exponent + 1] = '.';
            const Wide after = rest >> (8 * exponent); // digits exponent + 2 to 17
            std::memcpy(end + exponent + 2, &after, sizeof after);
            end += last > exponent + 1 ? last + 1 : last;
        }
    } else {
        end = std::to_chars(text, text + kExactTextRoom, value, std::chars_format::general, kDigits).ptr;
    }
    return end;
}

void AppendExactText(std::string& out, double value)
{
    ExactTextSpace space;
    out += ExactText(value, space);
}

std::string ExactTextOrNull(const std::optional<double>& value)
{
    return value ? ExactText(*value) : "null";
}

} // namespace kestrane::cli
