// kestrane-calc: the calculators' window-free computations from the command line.

#include "cli/batch.h"
#include "cli/commands/commands.h"
#include "cli/csvbatch.h"
#include "cli/declare.h"
#include "cli/report.h"
#include "cli/separator.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using kestrane::cli::Command;
using kestrane::cli::Fields;

constexpr int kUsageError = 2;

const char* const kFooter = R"(Exit status: 0 when all went well, 1 when a warning or error was shown
(for batch: when a line gave an error object), 2 for a usage error.
Warnings go to standard error as the window's box reads them.)";

int RunPlain(const Command& command, const std::vector<Fields>& runs, char separator)
{
    kestrane::cli::Report report(std::cout, std::cerr);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            report.Gap();
        command.plain(runs[i], separator, report);
    }
    std::cout.flush();
    return report.Status();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<const Command*>& commands = kestrane::cli::AllCommands();

    CLI::App app{"The Kestrane Betting Calculator's calculators, without windows.", "kestrane-calc"};
    app.set_version_flag("--version", "kestrane-calc " KESTRANE_VERSION);
    app.require_subcommand(1);
    app.footer(kFooter);

    std::string separator_text;
    app.add_option("--separator", separator_text,
                   "decimal separator of the numbers shown and read (default: the locale's, else .)")
        ->type_name("C")
        ->check(CLI::Validator([](std::string& text) { return kestrane::cli::SeparatorProblem(text); }, ""));

    std::vector<std::vector<Fields>> runs(commands.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = *commands[i];
        CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
        kestrane::cli::DeclareArguments(*sub, command, runs[i]);
        names.emplace_back(command.name);
    }

    CLI::App* batch = app.add_subcommand(
        "batch", "JSON Lines in, JSON Lines out: one array of field texts per line (or CSV with --csv)");
    std::string batch_name;
    batch->add_option("COMMAND", batch_name, "the command to run on every line")
        ->required()
        ->check(CLI::IsMember(names));
    bool csv = false;
    batch->add_flag("--csv", csv, "CSV in, CSV out: one row of field texts per record, a header row out");
    std::string delimiter_text;
    batch->add_option("--delimiter", delimiter_text,
                      "the CSV field delimiter (default: ';' where the decimal separator is ',', else ',')")
        ->type_name("C")
        ->needs("--csv")
        ->check(CLI::Validator([](std::string& text) { return kestrane::cli::DelimiterProblem(text); }, ""));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : kUsageError;
    }

    const char separator = separator_text.empty() ? kestrane::cli::LocaleDecimalSeparator() : separator_text[0];
    try {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (batch->parsed() && commands[i]->name == batch_name) {
                std::ios::sync_with_stdio(false);
                if (!csv)
                    return kestrane::cli::RunBatch(*commands[i], separator, std::cin, std::cout);
                const char delimiter =
                    delimiter_text.empty() ? kestrane::cli::DefaultDelimiter(separator) : delimiter_text[0];
                return kestrane::cli::RunCsvBatch(*commands[i], separator, delimiter, std::cin, std::cout);
            }
            if (app.got_subcommand(names[i]))
                return RunPlain(*commands[i], runs[i], separator);
        }
    } catch (const std::exception& e) {
        std::cerr << "kestrane-calc: " << e.what() << '\n';
        return 1;
    }
    return kUsageError;
}
