#include "cli/declare.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>

namespace kestrane::cli {
namespace {

void AddOption(CLI::App& sub, const Option& described, std::string& field)
{
    CLI::Option* option = sub.add_option(described.flag, field, described.help);
    if (const TextCheck check = described.check)
        option->check(CLI::Validator([check](std::string& text) { return check(text); }, described.check_name));
    if (!described.choices.empty())
        option->check(CLI::IsMember(described.choices));
    if (described.required)
        option->required();
    if (described.show_default)
        option->capture_default_str();
}

// Each text its own calculation on a copy of `fields`.
void DeclareEachText(CLI::App& sub, const Arguments& arguments, std::shared_ptr<Fields> fields,
                     std::vector<Fields>& runs)
{
    auto texts = std::make_shared<std::vector<std::string>>();
    sub.add_option(arguments.name, *texts, arguments.help)->required();
    sub.callback([fields, texts, first = arguments.first, &runs] {
        for (const std::string& text : *texts) {
            runs.push_back(*fields);
            runs.back()[first] = text;
        }
    });
}

// The texts fill `fields` from arguments.first on, one calculation.
void DeclareOneRun(CLI::App& sub, const Arguments& arguments, std::shared_ptr<Fields> fields,
                   std::vector<Fields>& runs)
{
    auto texts = std::make_shared<std::vector<std::string>>();
    const std::size_t first = arguments.first;
    const std::size_t room = fields->size() - first;
    CLI::Option* option = sub.add_option(arguments.name, *texts, arguments.help);
    if (arguments.all_required) {
        option->expected(static_cast<int>(room))->required();
    } else {
        // At least one when given at all: with a minimum of 0 the parser hands
        // the texts after "--" (needed for "-.5") to no command. Given none,
        // the fields stay as the window starts. The most is checked below, so
        // that the usage line reads "ODDS..." instead of a count.
        option->expected(-1);
    }
    sub.callback([fields, texts, first, room, name = arguments.name, &runs] {
        if (texts->size() > room)
            throw CLI::ValidationError(name, "at most " + std::to_string(room) + " texts, not "
                                                 + std::to_string(texts->size()));
        std::copy(texts->begin(), texts->end(), fields->begin() + static_cast<std::ptrdiff_t>(first));
        runs.push_back(*fields);
    });
}

} // namespace

void DeclareArguments(CLI::App& sub, const Command& command, std::vector<Fields>& runs)
{
    // The fields as the window starts; the options write into them as the
    // command line is parsed, before the callback makes the calculations.
    auto fields = std::make_shared<Fields>(command.start_texts);
    const Arguments& arguments = command.arguments;
    if (arguments.positional == Positional::kEachText)
        DeclareEachText(sub, arguments, fields, runs);
    else
        DeclareOneRun(sub, arguments, fields, runs);
    for (const Option& option : arguments.options)
        AddOption(sub, option, (*fields)[option.field]);
}

} // namespace kestrane::cli
