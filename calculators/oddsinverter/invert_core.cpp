#include "calculators/oddsinverter/invert_core.h"

#include "calculators/common/oddslabels_core.h"

namespace kestrane {

OddsLabels InvertOdds(std::string_view text, char separator)
{
    return DescribeOdds(text, separator, engine::Side::Other);
}

} // namespace kestrane
