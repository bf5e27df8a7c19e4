// kestrane-calc: the calculators' window-free computations from the command line.

#include "cli/batch.h"
#include "cli/commandline.h"
#include "cli/csvbatch.h"
#include "cli/report.h"

#include <exception>
#include <iostream>
#include <variant>
#include <vector>

namespace {

using kestrane::cli::Command;
using kestrane::cli::Fields;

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
    using kestrane::cli::Form;
    const std::variant<kestrane::cli::Request, int> parsed = kestrane::cli::ParseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const kestrane::cli::Request& request = std::get<kestrane::cli::Request>(parsed);
    try {
        if (request.form == Form::kPlain)
            return RunPlain(*request.command, request.runs, request.separator);
        std::ios::sync_with_stdio(false);
        if (request.form == Form::kBatch)
            return kestrane::cli::RunBatch(*request.command, request.separator, std::cin, std::cout);
        return kestrane::cli::RunCsvBatch(*request.command, request.separator, request.delimiter, std::cin,
                                          std::cout);
    } catch (const std::exception& e) {
        std::cerr << "kestrane-calc: " << e.what() << '\n';
        return 1;
    }
}
