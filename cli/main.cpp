// kestrane-calc: the calculators' window-free computations from the command line.

#include "cli/batch.h"
#include "cli/commandline.h"
#include "cli/csvbatch.h"
#include "cli/fdstream.h"
#include "cli/report.h"

#include <exception>
#include <iostream>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

using kestrane::cli::Command;
using kestrane::cli::Fields;

int RunPlain(const Command& command, const std::vector<Fields>& runs, char separator, std::ostream& out)
{
    kestrane::cli::Report report(out, std::cerr);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            report.Gap();
        command.plain(runs[i], separator, report);
    }
    return report.Status();
}

int Run(int argc, char** argv, std::istream& in, std::ostream& out)
{
    using kestrane::cli::Form;
    const std::variant<kestrane::cli::Request, int> parsed =
        kestrane::cli::ParseCommandLine(argc, argv, out, std::cerr);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const kestrane::cli::Request& request = std::get<kestrane::cli::Request>(parsed);
    try {
        if (request.ledger)
            return kestrane::cli::RunLedger(*request.ledger, in, out, std::cerr);
        if (request.form == Form::kPlain)
            return RunPlain(*request.command, request.runs, request.separator, out);
        if (request.form == Form::kBatch)
            return kestrane::cli::RunBatch(*request.command, request.separator, in, out);
        return kestrane::cli::RunCsvBatch(*request.command, request.separator, request.delimiter, in, out);
    } catch (const std::exception& e) {
        std::cerr << "kestrane-calc: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Standard input and output go through buffers of our own, which keep the
    // reason a read or write failed; standard error stays as it is.
    kestrane::cli::FdReader reader(STDIN_FILENO);
    kestrane::cli::FdWriter writer(STDOUT_FILENO);
    std::istream in(&reader);
    std::ostream out(&writer);
    const int status = Run(argc, argv, in, out);
    return kestrane::cli::CheckedInput(kestrane::cli::CheckedOutput(status, out, writer, std::cerr), reader,
                                       std::cerr);
}
