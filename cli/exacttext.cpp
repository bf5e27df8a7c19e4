#include "cli/exacttext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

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

// The sixteen digits of a number below 10^16 as sixteen characters in one
// 128-bit word, the first digit in its lowest byte. Four quarters of four
// digits each go into 16-bit lanes, four lanes to a quarter, where one
// product and shift per lane gives the quarter's first one, two, three and
// four digits (x * 4 * 8389 >> 16, then * 2^7 >> 16, is x / 1000 for any x
// below 10^4, and so on); each less ten times the one before is a digit.
// SSE2, which every x86-64 processor has, works the lanes side by side.
//   SixteenDigits(1234567890123456) -> the bytes "1234567890123456"
Wide SixteenDigits(std::uint64_t value)
{
    const std::uint64_t high = value / 100'000'000;
    const std::uint64_t low = value % 100'000'000;
    const __m128i quarters = _mm_cvtsi64_si128(static_cast<long long>(
        (high / 10000) | (high % 10000) << 16 | (low / 10000) << 32 | (low % 10000) << 48));
    const __m128i in_pairs = _mm_unpacklo_epi16(quarters, quarters);
    const __m128i halves[2] = {_mm_unpacklo_epi32(in_pairs, in_pairs), _mm_unpackhi_epi32(in_pairs, in_pairs)};
    const __m128i divide = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i shift = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
    __m128i digits[2];
    for (int h = 0; h < 2; ++h) {
        const __m128i leading = _mm_mulhi_epu16(_mm_mulhi_epu16(_mm_slli_epi16(halves[h], 2), divide), shift);
        const __m128i tens_before = _mm_slli_epi64(_mm_mullo_epi16(leading, _mm_set1_epi16(10)), 16);
        digits[h] = _mm_sub_epi16(leading, tens_before);
    }
    const __m128i text = _mm_add_epi8(_mm_packus_epi16(digits[0], digits[1]), _mm_set1_epi8('0'));
    Wide word;
    std::memcpy(&word, &text, sizeof word);
    return word;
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
        constexpr std::uint64_t kSixteen = 10'000'000'000'000'000;
        const auto first = static_cast<char>('0' + digits / kSixteen);
        const Wide rest = SixteenDigits(digits % kSixteen);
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
