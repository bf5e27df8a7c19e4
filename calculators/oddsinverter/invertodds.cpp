#include "oddsinverter/invertodds.h"

#include "oddsconv/oddslabels.h"

namespace kestrane {

OddsLabels InvertOdds(std::string_view text, char separator)
{
    return DescribeOdds(text, separator, Side::Other);
}

} // namespace kestrane
