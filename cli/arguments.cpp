#include "cli/arguments.h"

#include "cli/fields.h"

namespace kestrane::cli {
namespace {

std::string OutcomeCountProblem(const std::string& text)
{
    const Result<int> count = OutcomeCount(text);
    return count ? std::string() : count.error().message;
}

} // namespace

Arguments OutcomeOdds(std::size_t first)
{
    return {
        .positional = Positional::kOneRun,
        .name = "ODDS",
        .help = "the prices of outcomes 1 to 4 in any notation; left out: empty",
        .first = first,
        .options = {{
            .flag = "--outcomes",
            .field = 0,
            .help = "number of outcomes, as the radio buttons choose",
            .show_default = true,
            .check = OutcomeCountProblem,
            .check_name = "2|3|4",
        }},
    };
}

} // namespace kestrane::cli
