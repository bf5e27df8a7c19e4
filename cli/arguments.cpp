#include "cli/arguments.h"

#include "cli/fields.h"

namespace kestrane::cli {
namespace {

std::string OutcomeCountProblem(const std::string& text)
{
    try {
        OutcomeCount(text);
        return std::string();
    } catch (const LineError& e) {
        return e.Message();
    }
}

} // namespace

Option OutcomesOption(std::size_t field)
{
    return {
        .flag = "--outcomes",
        .field = field,
        .help = "number of outcomes, as the radio buttons choose",
        .show_default = true,
        .check = OutcomeCountProblem,
        .check_name = "2|3|4",
    };
}

} // namespace kestrane::cli
