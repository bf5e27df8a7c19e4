#include "cli/declare.h"

#include "cli/fields.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>

namespace kestrane::cli {

void DeclareEachText(CLI::App& sub, const Command&, std::vector<Fields>& runs, const std::string& help)
{
    auto texts = std::make_shared<std::vector<std::string>>();
    sub.add_option("TEXT", *texts, help)->required();
    sub.callback([texts, &runs] {
        for (const std::string& text : *texts)
            runs.push_back({text});
    });
}

Fields& DeclareOneRun(CLI::App& sub, const Command& self, std::vector<Fields>& runs, std::size_t first,
                      const std::string& name, const std::string& help, bool all_required)
{
    auto fields = std::make_shared<Fields>(self.start_texts);
    auto texts = std::make_shared<std::vector<std::string>>();
    const std::size_t room = fields->size() - first;
    CLI::Option* option = sub.add_option(name, *texts, help);
    if (all_required) {
        option->expected(static_cast<int>(room))->required();
    } else {
        // At least one when given at all: with a minimum of 0 the parser hands
        // the texts after "--" (needed for "-.5") to no command. Given none,
        // the fields stay as the window starts. The most is checked below, so
        // that the usage line reads "ODDS..." instead of a count.
        option->expected(-1);
    }
    sub.callback([fields, texts, first, room, name, &runs] {
        if (texts->size() > room)
            throw CLI::ValidationError(name, "at most " + std::to_string(room) + " texts, not "
                                                 + std::to_string(texts->size()));
        std::copy(texts->begin(), texts->end(), fields->begin() + static_cast<std::ptrdiff_t>(first));
        runs.push_back(*fields);
    });
    return *fields;
}

void DeclareOutcomes(CLI::App& sub, std::string& field)
{
    const CLI::Validator outcome_count(
        [](std::string& text) {
            try {
                OutcomeCount(text);
                return std::string();
            } catch (const LineError& e) {
                return e.Message();
            }
        },
        "2|3|4");
    sub.add_option("--outcomes", field, "number of outcomes, as the radio buttons choose")
        ->check(outcome_count)
        ->capture_default_str();
}

} // namespace kestrane::cli
