#include "cli/commandline.h"

#include "cli/commands/commands.h"
#include "cli/ledger/ledgercommand.h"
#include "cli/csvbatch.h"
#include "cli/ordered.h"
#include "cli/separator.h"
#include "cli/suggest.h"

#include "odds/inputerror.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::cli {
namespace {

void AddOption(CLI::App& sub, const Option& described, std::string& field)
{
    if (!described.set_text.empty()) {
        sub.add_flag_callback(described.flag, [&field, text = described.set_text] { field = text; }, described.help);
        return;
    }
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

// An option of several texts, each into its own field.
void AddOptionTexts(CLI::App& sub, const Option& described, std::shared_ptr<Fields> fields)
{
    sub.add_option_function<std::vector<std::string>>(
           described.flag,
           [fields, first = described.field](const std::vector<std::string>& texts) {
               std::copy(texts.begin(), texts.end(), fields->begin() + static_cast<std::ptrdiff_t>(first));
           },
           described.help)
        ->expected(static_cast<int>(described.count))
        ->type_name(described.check_name);
}

// The parser's message with every argument longer than a message quotes
// put as Quoted puts it, by its start and length, as the commands' own
// messages quote input; nothing where no long argument shows in it.
//   "--kind: <1000 × é> not in {...}" -> "--kind: \"<200 × é>…\" (1000 characters) not in {...}"
std::optional<std::string> Shortened(std::string message, int argc, char** argv)
{
    bool shortened = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (Excerpt(arg).size() >= arg.size())
            continue;
        const std::string shown = Quoted(arg);
        for (std::size_t at = message.find(arg); at != std::string::npos; at = message.find(arg, at + shown.size())) {
            message.replace(at, arg.size(), shown);
            shortened = true;
        }
    }
    return shortened ? std::optional<std::string>(std::move(message)) : std::nullopt;
}

// The texts of one command: those the parser gives its positional argument,
// then those after "--". The parser ends the options at "--" only while the
// positional argument still wants texts; once it has its least number, it
// hands what follows to the top level, which refuses it. So the texts after
// the first "--" are kept from the parser and joined on here.
struct Texts {
    std::vector<std::string> given;
    const std::vector<std::string>& after_mark;

    const std::vector<std::string>& All()
    {
        given.insert(given.end(), after_mark.begin(), after_mark.end());
        return given;
    }
};

// Each text its own calculation on a copy of `fields`.
void DeclareEachText(CLI::App& sub, const Arguments& arguments, std::shared_ptr<Fields> fields,
                     const std::vector<std::string>& after_mark, std::vector<Fields>& runs)
{
    auto texts = std::make_shared<Texts>(Texts{{}, after_mark});
    CLI::Option* option = sub.add_option(arguments.name, texts->given, arguments.help);
    if (after_mark.empty())
        option->required();
    sub.callback([fields, texts, first = arguments.first, name = arguments.name, &runs] {
        const std::vector<std::string>& all = texts->All();
        if (all.empty())
            throw CLI::RequiredError(name);
        for (const std::string& text : all) {
            runs.push_back(*fields);
            runs.back()[first] = text;
        }
    });
}

// The texts fill `fields` from arguments.first on, one calculation.
void DeclareOneRun(CLI::App& sub, const Arguments& arguments, std::shared_ptr<Fields> fields,
                   const std::vector<std::string>& after_mark, std::vector<Fields>& runs)
{
    auto texts = std::make_shared<Texts>(Texts{{}, after_mark});
    const std::size_t first = arguments.first;
    const std::size_t room = arguments.most != 0 ? arguments.most : fields->size() - first;
    const bool all_required = arguments.all_required;
    CLI::Option* option = sub.add_option(arguments.name, texts->given, arguments.help);
    if (all_required && after_mark.empty()) {
        option->expected(static_cast<int>(room))->required();
    } else {
        // At least one when given at all: with a minimum of 0 the parser hands
        // the texts after "--" (needed for "-.5") to no command. Given none,
        // the fields stay as the window starts. The count is checked below, so
        // that the usage line reads "ODDS..." instead of a count.
        option->expected(-1);
    }
    // The option a text past the most would otherwise be taken for: a fourth
    // text of "lay 10 5.0 5.5 6.0" is not its commission.
    std::string past_most;
    for (const Option& described : arguments.options) {
        if (arguments.most != 0 && described.field == first + room && described.set_text.empty())
            past_most = described.flag;
    }
    sub.callback([fields, texts, first, room, all_required, past_most, name = arguments.name, &runs] {
        const std::vector<std::string>& all = texts->All();
        if (all.size() > room || (all_required && all.size() != room)) {
            std::string problem = std::string(all_required ? "exactly " : "at most ") + std::to_string(room)
                                  + " texts, not " + std::to_string(all.size());
            if (all.size() > room && !past_most.empty())
                problem += "; " + Quoted(all[room]) + " is not taken as " + past_most + ": write " + past_most + " "
                           + Excerpt(all[room]);
            throw CLI::ValidationError(name, problem);
        }
        std::copy(all.begin(), all.end(), fields->begin() + static_cast<std::ptrdiff_t>(first));
        runs.push_back(*fields);
    });
}

// Declares `command`'s positional texts and options on `sub`. Once the command
// line is parsed, `runs` holds the fields of each calculation; `runs` must
// live as long as `sub`, and so must `after_mark`, the texts after "--".
void DeclareArguments(CLI::App& sub, const Command& command, const std::vector<std::string>& after_mark,
                      std::vector<Fields>& runs)
{
    // The fields as the window starts; the options write into them as the
    // command line is parsed, before the callback makes the calculations.
    auto fields = std::make_shared<Fields>(command.start_texts);
    const Arguments& arguments = command.arguments;
    // Declared first, so the parser gives them the first positional texts.
    for (const Leading& leading : arguments.leading)
        sub.add_option(leading.name, (*fields)[leading.field], leading.help)->required();
    if (arguments.positional == Positional::kEachText)
        DeclareEachText(sub, arguments, fields, after_mark, runs);
    else
        DeclareOneRun(sub, arguments, fields, after_mark, runs);
    for (const Option& option : arguments.options) {
        if (option.count > 1)
            AddOptionTexts(sub, option, fields);
        else
            AddOption(sub, option, (*fields)[option.field]);
    }
    // Once all are declared, each can name the others.
    for (const Option& option : arguments.options) {
        CLI::Option* declared = sub.get_option(option.flag);
        for (const std::string& other : option.needs)
            declared->needs(sub.get_option(other));
        for (const std::string& other : option.excludes)
            declared->excludes(sub.get_option(other));
    }
}

void DeclareFilter(CLI::App& sub, ledger::Filter& filter)
{
    sub.add_option("--from", filter.from, "only bets placed on or after this date (YYYY-MM-DD)");
    sub.add_option("--to", filter.to, "only bets placed on or before this date (YYYY-MM-DD)");
    sub.add_option("--bookmaker", filter.bookmaker, "only bets with this bookmaker or exchange");
    sub.add_option("--sport", filter.sport, "only bets on this sport");
    sub.add_option("--market", filter.market, "only bets on this market");
    sub.add_option("--tag", filter.tag, "only bets with this tag");
    sub.add_option("--bet", filter.bet_type, "only bets of this type (singles, trixie, ..., back, lay)");
    sub.add_option("--status", filter.status, "only open or only settled bets")->check(CLI::IsMember({"open", "settled"}));
}

// add and edit: a --NAME option for each column of the import file, --leg for each leg.
void DeclareColumns(CLI::App& sub, LedgerRequest& request, bool adding)
{
    for (std::size_t i = 0; i < ledger::kColumns.size(); ++i) {
        if (i == ledger::kLegs)
            continue;
        const std::string name = "--" + std::string(ledger::kColumns[i]);
        CLI::Option* option = sub.add_option_function<std::string>(
            name, [&request, i](const std::string& text) { request.columns[i] = text; },
            "the bet's " + std::string(ledger::kColumns[i]) + " (see docs/kestrane-calc.md)");
        if (adding && (i == ledger::kDate || i == ledger::kStake))
            option->required();
    }
    sub.add_option("--leg", request.legs, "one leg of a slip, \"PRICE RESULT\" (5/1 won, 9/2 placed pos=2); again for each leg");
}

void DeclareId(CLI::App& sub, LedgerRequest& request)
{
    sub.add_option("ID", request.id, "the bet's number, as list shows it")->required();
}

// kestrane-calc ledger ACTION ...: fills `request` as the command line is parsed.
CLI::App* DeclareLedger(CLI::App& app, LedgerRequest& request)
{
    CLI::App* ledger = app.add_subcommand("ledger", "the bet ledger: add, import, list, settle and score bets");
    ledger->require_subcommand(1);
    ledger->add_option("--file", request.file, "the ledger file (default $XDG_DATA_HOME/kestrane/ledger.sqlite)");
    const auto action = [&request](CLI::App* sub, LedgerAction which) {
        sub->parse_complete_callback([&request, which] { request.action = which; });
        return sub;
    };
    CLI::App* add = action(ledger->add_subcommand("add", "add one bet"), LedgerAction::kAdd);
    DeclareColumns(*add, request, true);
    add->add_flag("--json", request.json, "show the bet added as a JSON object");
    CLI::App* import = action(ledger->add_subcommand("import", "add every bet of a CSV file, or none"), LedgerAction::kImport);
    import->add_option("FILE", request.path, "the CSV file (- for standard input)")->required();
    CLI::App* list = action(ledger->add_subcommand("list", "the bets, one a line"), LedgerAction::kList);
    list->add_flag("--json", request.json, "one JSON object a line");
    list->add_option("--method", request.method, "the margin method of the fair closing line value (default basic)");
    DeclareFilter(*list, request.filter);
    CLI::App* result = action(ledger->add_subcommand("result", "enter one leg's result and settle the bet"), LedgerAction::kResult);
    DeclareId(*result, request);
    result->add_option("RESULT", request.results, "won, lost, placed pos=2, void, dead heat as won dh=2, ...")->required();
    result->add_option("--leg", request.leg, "the leg (default 1)");
    CLI::App* settle = action(ledger->add_subcommand("settle", "enter every leg's result and settle the bet"), LedgerAction::kSettle);
    DeclareId(*settle, request);
    settle->add_option("RESULTS", request.results, "one result a leg, in order")->required();
    CLI::App* edit = action(ledger->add_subcommand("edit", "change a bet's columns, keeping the old ones in its history"), LedgerAction::kEdit);
    DeclareId(*edit, request);
    DeclareColumns(*edit, request, false);
    CLI::App* remove = action(ledger->add_subcommand("delete", "delete a bet (asks first)"), LedgerAction::kDelete);
    DeclareId(*remove, request);
    remove->add_flag("--yes", request.yes, "delete without asking");
    CLI::App* stats = action(ledger->add_subcommand("stats", "profit, ROI, closing line value and more"), LedgerAction::kStats);
    stats->add_flag("--json", request.json, "one JSON object");
    stats->add_option("--method", request.method, "the margin method of the fair closing line value (default basic)");
    stats->add_option("--by", request.by, "also score each group: bookmaker, sport, market, tag, bet, status or month");
    DeclareFilter(*stats, request.filter);
    CLI::App* exported = action(ledger->add_subcommand("export", "the bets as an import file"), LedgerAction::kExport);
    exported->add_option("FILE", request.path, "where to write it (default standard output)");
    DeclareFilter(*exported, request.filter);
    CLI::App* backup = action(ledger->add_subcommand("backup", "a copy of the ledger, made safely while in use"), LedgerAction::kBackup);
    backup->add_option("FILE", request.path, "the copy (not overwritten when there)")->required();
    CLI::App* history = action(ledger->add_subcommand("history", "a bet's changes, from the audit table"), LedgerAction::kHistory);
    DeclareId(*history, request);
    history->add_flag("--json", request.json, "one JSON object a line");
    return ledger;
}

constexpr int kUsageError = 2;

// The names a first word may be: every command the parser has.
std::vector<std::string> TopNames(CLI::App& app)
{
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        names.push_back(sub->get_name());
    return names;
}

// The first word that is neither an option nor --separator's text, where it
// names no command: the parser would only say it was not expected.
//   {"conver", "4/6"} -> "conver"   {"--separator", ",", "convert"} -> none
std::optional<std::string> UnknownCommand(int argc, char** argv, const std::vector<std::string>& names)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return std::nullopt;
        if (arg == "--separator") {
            ++i;
            continue;
        }
        if (arg.empty() || arg[0] == '-')
            continue;
        if (std::find(names.begin(), names.end(), arg) != names.end())
            return std::nullopt;
        return std::string(arg);
    }
    return std::nullopt;
}

const char* const kFooter = R"(Exit status: 0 when all went well, 1 when a warning or error was shown
(for batch: when a line gave an error object), 2 for a usage error.
Warnings go to standard error as the window's box reads them.)";

} // namespace

std::variant<Request, int> ParseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    const std::vector<const Command*>& commands = AllCommands();

    CLI::App app{"The Kestrane Betting Calculator's calculators, without windows.", "kestrane-calc"};
    app.set_version_flag("--version", "kestrane-calc " KESTRANE_VERSION);
    app.require_subcommand(1);
    app.footer(kFooter);

    std::string separator_text;
    app.add_option("--separator", separator_text,
                   "decimal separator of the numbers shown and read (default: the locale's, else .)")
        ->type_name("C")
        ->check(CLI::Validator([](std::string& text) { return SeparatorProblem(text); }, ""));

    // The arguments after the first "--" are texts, whatever they look like.
    int options_end = argc;
    std::vector<std::string> after_mark;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--") {
            options_end = i;
            after_mark.assign(argv + i + 1, argv + argc);
            break;
        }
    }

    std::vector<std::vector<Fields>> runs(commands.size());
    std::vector<std::string> names;
    bool json = false;
    // Before the command as after it: kestrane-calc --json convert 4/6.
    app.add_flag("--json", json, "a command's values as one JSON object a line, for machines (not for batch)");
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = *commands[i];
        CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
        DeclareArguments(*sub, command, after_mark, runs[i]);
        sub->add_flag("--json", json, "each calculation's values as one JSON object line, for machines");
        names.emplace_back(command.name);
    }
    // The match model's commands, one level down: model fit, model predict, ...
    CLI::App* model = app.add_subcommand("model", "The football match model: fits from results, a match's every market");
    model->require_subcommand(1);
    const std::vector<const Command*>& model_commands = ModelCommands();
    std::vector<std::vector<Fields>> model_runs(model_commands.size());
    for (std::size_t i = 0; i < model_commands.size(); ++i) {
        const Command& command = *model_commands[i];
        CLI::App* sub = model->add_subcommand(std::string(command.name), std::string(command.summary));
        DeclareArguments(*sub, command, after_mark, model_runs[i]);
        sub->add_flag("--json", json, "each calculation as one JSON object line, for machines");
    }
    // Of them, those that take a record at a time also run as batches.
    const std::vector<const Command*>& batch_commands = BatchCommands();
    std::vector<std::string> batch_names;
    for (const Command* command : batch_commands)
        batch_names.emplace_back(command->name);

    CLI::App* batch = app.add_subcommand(
        "batch", "JSON Lines in, JSON Lines out: one array of field texts per line (or CSV with --csv)");
    std::string batch_name;
    const auto known = [&batch_names](std::string& text) {
        return std::find(batch_names.begin(), batch_names.end(), text) == batch_names.end()
                   ? NotACommand(text, batch_names)
                   : std::string();
    };
    CLI::Option* batch_command = batch->add_option("COMMAND", batch_name, "the command to run on every line")
                                     ->check(CLI::Validator(known, ""));
    if (after_mark.empty())
        batch_command->required();
    std::vector<std::string> files;
    batch->add_option("FILE", files, "the files to read in turn, - for standard input (default: standard input)");
    batch->callback([&] {
        // "batch -- convert": the command named after the mark (files go
        // before the mark, as the command's name has to stand alone after it).
        std::vector<std::string> rest = after_mark;
        if (batch_name.empty() && !rest.empty()) {
            batch_name = rest.front();
            rest.erase(rest.begin());
            if (std::string problem = known(batch_name); !problem.empty())
                throw CLI::ValidationError("COMMAND", problem);
        }
        if (batch_name.empty())
            throw CLI::RequiredError("COMMAND");
        if (!rest.empty())
            throw CLI::ExtrasError(rest);
    });
    bool values = false;
    batch->add_flag("--values", values,
                    "each record's values for machines: numbers as numbers under keys that name them");
    unsigned jobs = DefaultJobs();
    batch->add_option("--jobs", jobs,
                      "the threads that work the records (default: one per processor); the output is the same for any number")
        ->type_name("N")
        ->check(CLI::Range(1u, 1024u).description(""));
    bool csv = false;
    batch->add_flag("--csv", csv, "CSV in, CSV out: one row of field texts per record, a header row out");
    std::string delimiter_text;
    batch->add_option("--delimiter", delimiter_text,
                      "the CSV field delimiter (default: ';' where the decimal separator is ',', else ',')")
        ->type_name("C")
        ->needs("--csv");
    std::vector<std::string> maps;
    batch->add_option("--map", maps, "fields from the sheet's own columns: FIELD=COLUMN[,FIELD=COLUMN...]")
        ->type_name("FIELD=COLUMN,...")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs("--csv");
    std::vector<std::string> sets;
    batch->add_option("--set", sets, "a field's text for every row of a --map sheet: FIELD=VALUE")
        ->type_name("FIELD=VALUE")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs("--map");

    LedgerRequest ledger_request;
    CLI::App* ledger = DeclareLedger(app, ledger_request);
    ledger->callback([&after_mark] {
        if (!after_mark.empty())
            throw CLI::ExtrasError(after_mark);
    });

    CLI::App* completions = app.add_subcommand("completions", "the completions of kestrane-calc for a shell");
    std::string shell;
    completions->add_option("SHELL", shell, "bash, zsh or fish")
        ->required()
        ->check(CLI::IsMember({"bash", "zsh", "fish"}));

    const std::vector<std::string> top_names = TopNames(app);
    if (const std::optional<std::string> unknown = UnknownCommand(options_end, argv, top_names)) {
        err << "kestrane-calc: " << NotACommand(*unknown, top_names) << '\n';
        return kUsageError;
    }

    try {
        app.parse(options_end, argv);
    } catch (const CLI::ParseError& e) {
        if (const auto message = Shortened(e.what(), argc, argv))
            return app.exit(CLI::ValidationError(*message, e.get_exit_code()), out, err) == 0 ? 0 : kUsageError;
        return app.exit(e, out, err) == 0 ? 0 : kUsageError;
    }

    Request request;
    request.separator = separator_text.empty() ? LocaleDecimalSeparator() : separator_text[0];
    // Which delimiters a sheet can use depends on the separator, known only now.
    if (batch->count("--delimiter") > 0) {
        if (const std::string problem = DelimiterProblem(delimiter_text, request.separator); !problem.empty())
            return app.exit(CLI::ValidationError("--delimiter", problem), out, err) == 0 ? 0 : kUsageError;
    }
    request.delimiter = delimiter_text.empty() ? DefaultDelimiter(request.separator) : delimiter_text[0];
    if (ledger->parsed()) {
        ledger_request.separator = request.separator;
        request.ledger = std::move(ledger_request);
        return request;
    }
    if (json && (batch->parsed() || completions->parsed()))
        return app.exit(CLI::ValidationError("--json", "is for one command's calculations; a batch's values are batch --values"),
                        out, err) == 0
                   ? 0
                   : kUsageError;
    if (completions->parsed()) {
        request.form = Form::kCompletions;
        request.shell = shell;
        return request;
    }
    for (std::size_t i = 0; i < model_commands.size(); ++i) {
        if (model->got_subcommand(std::string(model_commands[i]->name))) {
            request.command = model_commands[i];
            request.runs = std::move(model_runs[i]);
            request.json = json;
            return request;
        }
    }
    for (std::size_t i = 0; i < batch_commands.size(); ++i) {
        if (batch->parsed() && batch_commands[i]->name == batch_name) {
            request.command = batch_commands[i];
            request.form = csv ? Form::kCsvBatch : Form::kBatch;
            request.files = std::move(files);
            request.batch.batch.jobs = jobs;
            request.batch.batch.values = values;
            std::variant<CsvLayout, std::string> layout =
                ReadCsvLayout(batch_commands[i]->name, batch_commands[i]->csv, maps, sets);
            if (const std::string* problem = std::get_if<std::string>(&layout))
                return app.exit(CLI::ValidationError("--map", *problem), out, err) == 0 ? 0 : kUsageError;
            request.batch.layout = std::get<CsvLayout>(std::move(layout));
            return request;
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (app.got_subcommand(names[i])) {
            request.command = commands[i];
            request.runs = std::move(runs[i]);
            request.json = json;
            return request;
        }
    }
    return kUsageError;
}

} // namespace kestrane::cli
