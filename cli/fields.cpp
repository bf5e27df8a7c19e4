#include "cli/fields.h"

#include "cli/report.h"

#include "odds/inputerror.h"

#include <algorithm>

namespace kestrane::cli {

Result<int> OutcomeCount(const std::string& text)
{
    if (text == "2" || text == "3" || text == "4")
        return text[0] - '0';
    return Fail(ErrorKind::Input, "the outcome count must be 2, 3 or 4, not " + Quoted(text));
}

OddsText BindOddsText(const Fields& fields)
{
    return {fields[0]};
}

std::vector<std::string> WarningTexts(const Outcome& outcome)
{
    std::vector<std::string> texts;
    for (const FieldWarning& warning : outcome.warnings)
        texts.push_back(warning.text);
    return texts;
}

std::vector<int> EmptiedNumbers(const Outcome& outcome, std::span<const FieldName> inputs)
{
    std::vector<int> numbers;
    for (const FieldWarning& warning : outcome.warnings) {
        const auto found = std::find_if(inputs.begin(), inputs.end(),
                                        [&](const FieldName& input) { return input.field == warning.field; });
        numbers.push_back(static_cast<int>(found - inputs.begin()) + 1);
    }
    return numbers;
}

void ShowOutcome(const Outcome& outcome, std::span<const FieldName> fields, int outcomes, Report& report)
{
    for (const FieldWarning& warning : outcome.warnings)
        report.Message(warning.text);
    for (const FieldWrite& write : outcome.writes)
        report.Line(std::string(CaptionOf(fields, write.field)) + " = " + write.text);
    switch (outcome.ending) {
    case Ending::Complete:
        break;
    case Ending::NoResult:
        report.Message("No result: the prices of all " + std::to_string(outcomes) + " outcomes must be above 0");
        break;
    case Ending::Stopped:
        report.Message("The calculation stopped part way: a result is too large");
        break;
    case Ending::Error:
        report.Message(outcome.error);
        break;
    }
}

} // namespace kestrane::cli
