#include "odds/settle/terms.h"

#include "odds/inputerror.h"

#include "odds/parse.h"

#include <string>

namespace kestrane {
namespace {

// A whole number of digits alone: no blanks or sign, which ParseInteger allows.
std::optional<int> Count(std::string_view text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return *ParseInteger(text);
}

} // namespace

std::optional<mpq_class> ReadPlaceFraction(std::string_view text)
{
    const std::size_t slash = text.find('/');
    const std::optional<int> num = Count(text.substr(0, slash));
    const std::optional<int> den = slash == std::string_view::npos ? 1 : Count(text.substr(slash + 1));
    if (!num || !den || *num == 0 || *den == 0 || *num > *den)
        return std::nullopt;
    mpq_class fraction(*num, *den);
    fraction.canonicalize();
    return fraction;
}

std::optional<int> ReadPlaces(std::string_view text)
{
    const std::optional<int> places = Count(text);
    if (!places || *places < 1 || *places > kMostPlaces)
        return std::nullopt;
    return places;
}

Result<Terms> ReadTerms(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<mpq_class> fraction = ReadPlaceFraction(text.substr(0, colon));
        const std::optional<int> places = ReadPlaces(text.substr(colon + 1));
        if (fraction && places)
            return Terms{*fraction, *places};
    }
    return Fail(ErrorKind::Settle, "each-way terms " + Quoted(text)
                                       + " are not F:P (a fraction of the odds up to 1 and 1 to 99 places, as 1/5:3)");
}

std::optional<Terms> AutoTerms(int runners, bool handicap)
{
    if (runners < 5)
        return std::nullopt;
    if (runners <= 7)
        return Terms{mpq_class(1, 4), 2};
    if (handicap && runners >= 16)
        return Terms{mpq_class(1, 4), 4};
    if (handicap && runners >= 12)
        return Terms{mpq_class(1, 4), 3};
    return Terms{mpq_class(1, 5), 3};
}

} // namespace kestrane
