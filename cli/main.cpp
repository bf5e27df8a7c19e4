// kestrane-calc: the calculators' window-free computations from the command line.

#include "cli/batch.h"
#include "cli/commandline.h"
#include "cli/completions.h"
#include "cli/csvbatch.h"
#include "cli/fdstream.h"
#include "cli/jsonout.h"
#include "cli/report.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <variant>
#include <vector>

#include <fcntl.h>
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

// Each calculation's values as one JSON object line: {"error": ...} for one
// that cannot be made, as in a batch.
int RunJson(const Command& command, std::vector<Fields> runs, char separator, std::ostream& out)
{
    int status = 0;
    std::string line;
    for (Fields& fields : runs) {
        line.clear();
        kestrane::cli::JsonObject object(line);
        const std::optional<std::string> problem =
            kestrane::cli::RunRecord(command, command.values, separator, "command line", fields, object);
        if (problem) {
            line.clear();
            kestrane::cli::JsonObject(line).Text("error", *problem).End();
            status = 1;
        } else {
            object.End();
        }
        line += '\n';
        out << line;
    }
    return status;
}

// One input of a batch: standard input, or a file opened for it.
class Input {
public:
    explicit Input(const std::string& name)
        : name_(name)
        , fd_(name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC))
        , open_error_(fd_ < 0 ? errno : 0)
        , reader_(fd_)
        , in_(&reader_)
    {
    }
    ~Input()
    {
        if (fd_ > STDIN_FILENO)
            ::close(fd_);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    std::istream& Stream() { return in_; }
    bool Opened() const { return open_error_ == 0; }

    // Says on `err` why the input could not be read, if it could not; whether it could.
    bool Report(std::ostream& err) const
    {
        const int failure = open_error_ != 0 ? open_error_ : reader_.Failure();
        if (failure == 0)
            return true;
        err << "kestrane-calc: cannot read " << (name_ == "-" ? std::string("standard input") : name_) << ": "
            << std::strerror(failure) << '\n';
        return false;
    }

private:
    const std::string name_;
    const int fd_;
    const int open_error_;
    kestrane::cli::FdReader reader_;
    std::istream in_;
};

// The batch on each input in turn, to the first that cannot be read; the
// inputs before it keep their output.
int RunBatches(const kestrane::cli::Request& request, std::ostream& out)
{
    const std::vector<std::string> names = request.files.empty() ? std::vector<std::string>{"-"} : request.files;
    const bool named = !request.files.empty();
    std::optional<kestrane::cli::CsvBatch> sheet;
    kestrane::cli::CsvBatchBlocks blocks;
    if (request.form == kestrane::cli::Form::kCsvBatch)
        sheet.emplace(*request.command, request.separator, request.delimiter, request.batch, out, blocks);
    int status = 0;
    for (const std::string& name : names) {
        Input input(name);
        if (input.Opened() && sheet) {
            sheet->Read(input.Stream(), named && names.size() > 1 ? name : std::string());
        } else if (input.Opened()) {
            if (kestrane::cli::RunBatch(*request.command, request.separator, input.Stream(), out,
                                        request.batch.batch)
                != 0)
                status = 1;
        }
        if (!input.Report(std::cerr)) {
            status = 1;
            break;
        }
        if (!out)
            break;
    }
    if (sheet && sheet->Finish() != 0)
        status = 1;
    out.flush();
    return status;
}

int Run(int argc, char** argv, std::ostream& out)
{
    using kestrane::cli::Form;
    const std::variant<kestrane::cli::Request, int> parsed =
        kestrane::cli::ParseCommandLine(argc, argv, out, std::cerr);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const kestrane::cli::Request& request = std::get<kestrane::cli::Request>(parsed);
    try {
        if (request.ledger) {
            Input input("-");
            return kestrane::cli::RunLedger(*request.ledger, input.Stream(), out, std::cerr);
        }
        if (request.form == Form::kCompletions) {
            out << kestrane::cli::Completions(request.shell);
            return 0;
        }
        if (request.form == Form::kPlain && request.json)
            return RunJson(*request.command, request.runs, request.separator, out);
        if (request.form == Form::kPlain)
            return RunPlain(*request.command, request.runs, request.separator, out);
        return RunBatches(request, out);
    } catch (const std::exception& e) {
        out.flush();
        std::cerr << "kestrane-calc: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Standard output goes through a buffer of our own, which keeps the reason
    // a write failed; standard error stays as it is. Each input is read the
    // same way (Input), so that a read error is told from the end.
    kestrane::cli::FdWriter writer(STDOUT_FILENO);
    std::ostream out(&writer);
    const int status = Run(argc, argv, out);
    return kestrane::cli::CheckedOutput(status, out, writer, std::cerr);
}
