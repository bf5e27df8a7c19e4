#include "calculators/oddsconv/convert_core.h"

#include "calculators/common/oddslabels_core.h"

namespace kestrane {

OddsLabels ConvertOdds(std::string_view text, char separator)
{
    return DescribeOdds(text, separator, engine::Side::AsTyped);
}

} // namespace kestrane
