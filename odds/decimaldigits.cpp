#include "odds/decimaldigits.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kestrane {

LeadingDigits PrintedDigits(long double magnitude, int count)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
    // buffer is "d<point>ddd...e<sign><exponent>". The point is the current
    // locale's, which the window toolkit sets from the user's and which may
    // take several bytes (U+066B), so the digits are found from the 'e'.
    const char* e = std::strchr(buffer, 'e');
    LeadingDigits result{static_cast<std::uint64_t>(buffer[0] - '0'), std::atoi(e + 1)};
    for (const char* c = e - (count - 1); c != e; ++c)
        result.digits = result.digits * 10 + static_cast<std::uint64_t>(*c - '0');
    return result;
}

} // namespace kestrane
