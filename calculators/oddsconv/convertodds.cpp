#include "oddsconv/convertodds.h"

#include "oddsconv/oddslabels.h"

namespace kestrane {

OddsLabels ConvertOdds(std::string_view text, char separator)
{
    return DescribeOdds(text, separator, Side::AsTyped);
}

} // namespace kestrane
