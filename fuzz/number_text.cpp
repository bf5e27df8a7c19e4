// The number texts on any value: GeneralText and ThreeDigitText equal the
// exact model, keep their format and read back within their rounding;
// RoundToCents equals the exact model; IntegerText is the plain decimal.

#include "fuzz/checks.h"

#include "reference/model.h"
#include "odds/fperror.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Bytes 1-8 the significand, bytes 9-10 sign and biased exponent, as the
// extended format lays them out; built arithmetically, so every value is a
// valid one (no pseudo-denormals or unnormals).
long double ValueOf(const std::uint8_t* bytes, std::size_t size, std::uint64_t& significand)
{
    std::uint8_t raw[11] = {};
    std::memcpy(raw, bytes, size < sizeof raw ? size : sizeof raw);
    std::memcpy(&significand, raw + 1, 8);
    const unsigned top = raw[9] | (raw[10] << 8);
    const int exponent = static_cast<int>(top & 0x7fff) - 16383 - 63;
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    return (top & 0x8000) ? -magnitude : magnitude;
}

std::string Shown(long double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", x);
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size == 0)
        return 0;
    const char separator = (data[0] & 7) == 7 ? static_cast<char>(data[0]) : (data[0] & 1) ? ',' : '.';
    const bool usual = separator == '.' || separator == ',';
    std::uint64_t significand = 0;
    const long double x = ValueOf(data, size, significand);

    const auto whole = static_cast<std::int64_t>(significand);
    KESTRANE_FUZZ_CHECK(IntegerText(whole) == std::to_string(whole), std::to_string(whole));

    if (!std::isfinite(x))
        return 0; // the operations that would make one fail first

    // The exact expansion once, for both digit counts.
    const reference::EighteenDigits eighteen = reference::ModelEighteenDigits(x);
    for (const int digits : {15, 3}) {
        const std::string text = digits == 15 ? GeneralText(x, separator) : ThreeDigitText(x, separator);
        const std::string exact = reference::ModelNumberText(eighteen, digits, separator);
        KESTRANE_FUZZ_CHECK(text == exact, Shown(x) + " gives " + fuzz::Quote(text) + ", exact " + exact);
        if (usual)
            fuzz::CheckNumberTextOf(text, x, separator, digits);
    }

    if (std::fabs(x) > DBL_MAX)
        return 0;
    const double d = static_cast<double>(x);
    const auto exact = reference::ModelRoundToCents(d);
    try {
        const double cents = RoundToCents(d);
        KESTRANE_FUZZ_CHECK(exact && std::memcmp(&cents, &*exact, sizeof cents) == 0, Shown(d));
        if (usual) {
            const std::string text = GeneralText(cents, separator);
            fuzz::CheckNumberTextOf(text, cents, separator, 15);
            // Fixed notation never shows more than two decimals of a cent value.
            const auto mark = text.find(separator);
            if (text.find('E') == std::string::npos && mark != std::string::npos)
                KESTRANE_FUZZ_CHECK(text.size() - mark - 1 <= 2, text);
        }
    } catch (const ErrorException& e) {
        KESTRANE_FUZZ_CHECK(!exact && std::string(e.what()) == kInvalidOperation, Shown(d) + ": " + e.what());
    }
    return 0;
}
