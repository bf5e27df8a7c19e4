#include "fields.h"

#include "report.h"

namespace kestrane::cli {

int OutcomeCount(const std::string& text)
{
    if (text == "2" || text == "3" || text == "4")
        return text[0] - '0';
    throw LineError("the outcome count must be 2, 3 or 4, not \"" + text + "\"");
}

void ShowWarnings(const std::vector<std::string>& warnings, Report& report)
{
    for (const std::string& warning : warnings)
        report.Message(warning);
}

} // namespace kestrane::cli
