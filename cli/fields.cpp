#include "cli/fields.h"

#include "cli/report.h"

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

std::string NoResultText(int outcomes)
{
    return "No result: the prices of all " + std::to_string(outcomes) + " outcomes must be above 0";
}

void ShowWrites(const std::vector<FieldWrite>& writes, const std::vector<FieldCaption>& captions, Report& report)
{
    for (const FieldWrite& write : writes) {
        std::string_view caption = write.field;
        for (const FieldCaption& known : captions) {
            if (known.field == write.field)
                caption = known.caption;
        }
        report.Line(std::string(caption) + " = " + write.text);
    }
}

} // namespace kestrane::cli
