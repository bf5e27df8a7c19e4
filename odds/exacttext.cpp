#include "odds/numtext.h"

#include "odds/decimaldigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace kestrane {
namespace {

using Wide = unsigned __int128;

constexpr int kDigits = 17;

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
    const double magnitude = value < 0 ? -value : value;
    LeadingDigits leading;
    // %.17g writes fixed point from 10^-4 up to below 10^17; this writer takes
    // the values below 2^52, whose whole part has at most 16 digits.
    if (magnitude >= 1e-4 && magnitude < 0x1p52 && ExactDigits(magnitude, kDigits, leading)) {
        const std::uint64_t digits = leading.digits;
        const int exponent = leading.exponent;
        // As %.17g: fixed point, trailing zeros and a bare point left out.
        // The first digit, then digits 2 to 17 as one 128-bit word; they are
        // stored 16 at a time, which the space has room for, and the end is
        // set after the last digit kept.
        constexpr std::uint64_t kSixteen = kPowersOfTen[16];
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

} // namespace kestrane
