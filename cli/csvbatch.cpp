#include "cli/csvbatch.h"

#include "cli/batch.h"
#include "cli/csvparser.h"
#include "cli/csvrow.h"
#include "cli/fdstream.h"
#include "cli/ordered.h"
#include "cli/utf8.h"

#include <atomic>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace kestrane::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kQuoteInside = "a quote inside an unquoted field, or text after a closing quote";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Spreadsheets write header names in any case, and may pad them.
bool SameName(std::string_view text, std::string_view name)
{
    text = Trimmed(text);
    if (text.empty() || text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i])
            return false;
    }
    return true;
}

// A NUL or a byte that is not UTF-8 in any field: such a row is refused,
// so that the output sheet, which echoes texts in its warnings, stays UTF-8.
std::optional<std::string> BadField(const Fields& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (std::optional<std::string> problem = BadByte(cells[i], "field " + std::to_string(i + 1)))
            return problem;
    }
    return std::nullopt;
}

// What every row of a batch is worked with; fixed before the first row is.
struct Plan {
    const Command& command;
    ResultFunction write;
    const CsvForm& form; // the output's columns
    char separator;
    char delimiter;
    bool user_layout = false;
    // The user's layout: each command field's input column (-1 for none),
    // the header's cells, and the output cells shown.
    std::vector<std::ptrdiff_t> sources{};
    std::vector<std::pair<std::size_t, std::string>> constants{};
    Fields header{};
    std::vector<std::size_t> cells{};
};

// The rows of one block, their cells side by side in one text, so that the
// thread that reads them allocates per block, not per row or cell.
struct Records {
    struct Row {
        std::size_t number = 0;
        std::size_t first_cell = 0; // in ends
        std::size_t cells = 0;
        std::string problem; // a malformed row's reason; empty for the others
    };
    std::string text;
    std::vector<std::size_t> ends; // each cell's end in text
    std::vector<Row> rows;

    void Add(std::size_t number, const Fields& cells, std::string problem)
    {
        rows.push_back(Row{number, ends.size(), cells.size(), std::move(problem)});
        for (const std::string& cell : cells) {
            text += cell;
            ends.push_back(text.size());
        }
    }

    // The cells of row `r` into `cells`, whose strings keep their room from row to row.
    void Cells(std::size_t r, Fields& cells) const
    {
        const Row& row = rows[r];
        cells.resize(row.cells);
        for (std::size_t i = 0; i < row.cells; ++i) {
            const std::size_t cell = row.first_cell + i;
            const std::size_t start = cell == 0 ? 0 : ends[cell - 1];
            cells[i].assign(text, start, ends[cell] - start);
        }
    }
};

// Turns rows into output rows. Each thread has its own.
class RowWorker {
public:
    explicit RowWorker(const Plan& plan)
        : plan_(plan)
        , row_(plan.form, plan.separator)
    {
    }

    // Appends the row of input row `number` to `out`; false when it is an error row.
    bool Work(std::size_t number, Fields& cells, const std::string& malformed, std::string_view name,
              std::string& out)
    {
        row_.Clear();
        std::optional<std::string> problem = malformed.empty() ? BadField(cells) : std::optional(malformed);
        if (!problem && plan_.user_layout && cells.size() > plan_.header.size())
            problem = "the row has " + std::to_string(cells.size()) + " fields, the header "
                      + std::to_string(plan_.header.size());
        if (!problem)
            problem = RunRecord(plan_.command, plan_.write, plan_.separator, "row", Fill(cells), row_);
        if (problem) {
            // Put together in a text kept from one error to the next.
            error_.clear();
            if (!name.empty())
                error_.append(name).append(" ");
            error_.append("row ").append(std::to_string(number)).append(": ").append(*problem);
        }
        if (plan_.user_layout)
            AppendLayoutRow(malformed.empty() ? cells : Fields(), problem.has_value(), out);
        else if (problem)
            AppendCsvErrorRow(out, row_.Cells().size(), error_, plan_.delimiter);
        else
            AppendCsvRow(out, row_.Cells(), plan_.delimiter);
        return !problem;
    }

private:
    // The command's fields of a row: an empty field takes the window's start
    // text, as a field left out does.
    Fields& Fill(Fields& cells)
    {
        const std::vector<std::string>& start = plan_.command.start_texts;
        if (!plan_.user_layout) {
            if (plan_.command.empty_is_window_state)
                return cells;
            for (std::size_t i = 0; i < cells.size() && i < start.size(); ++i) {
                if (cells[i].empty() && !start[i].empty())
                    cells[i] = start[i];
            }
            return cells;
        }
        fields_.assign(start.begin(), start.end());
        for (std::size_t i = 0; i < plan_.sources.size(); ++i) {
            const std::ptrdiff_t source = plan_.sources[i];
            if (source >= 0 && static_cast<std::size_t>(source) < cells.size() && !cells[source].empty())
                fields_[i] = cells[source];
        }
        for (const auto& [field, text] : plan_.constants) {
            if (!text.empty())
                fields_[field] = text;
        }
        return fields_;
    }

    void AppendLayoutRow(const Fields& cells, bool refused, std::string& out)
    {
        const char d = plan_.delimiter;
        for (std::size_t i = 0; i < plan_.header.size(); ++i) {
            if (i < cells.size())
                AppendCsvCell(out, cells[i], d);
            out += d;
        }
        const std::vector<std::string>& results = row_.Cells();
        for (std::size_t k = 0; k + 1 < plan_.cells.size(); ++k) {
            if (!refused)
                AppendCsvCell(out, results[plan_.cells[k]], d);
            out += d;
        }
        AppendCsvCell(out, refused ? std::string_view(error_) : std::string_view(results[plan_.cells.back()]), d);
        out += '\n';
    }

    const Plan& plan_;
    CsvRow row_;
    Fields fields_;
    std::string error_;
};

} // namespace

class CsvBatch::Impl {
public:
    Impl(const Command& command, char separator, char delimiter, const CsvBatchOptions& options, std::ostream& out,
         CsvBatchBlocks& blocks)
        : plan_{command,
                BatchWriter(command, options.batch),
                options.batch.values && command.values != nullptr ? command.values_csv : command.csv,
                separator,
                delimiter}
        , layout_(options.layout)
        , out_(out)
        , blocks_(blocks)
        , worker_(plan_)
    {
        plan_.user_layout = !layout_.Empty();
        if (plan_.user_layout) {
            plan_.sources.assign(command.start_texts.size(), -1);
            plan_.cells = CsvLayoutCells(plan_.form, layout_);
            plan_.constants = layout_.constants;
        }
        if (options.batch.jobs > 1)
            work_.emplace(options.batch.jobs, out);
        std::string& pending = blocks_.output;
        pending.clear();
        pending.reserve(blocks_.size); // a row past the block makes it grow once
        if (!plan_.user_layout)
            AppendCsvHeader(pending, plan_.form, delimiter);
    }

    void Read(std::istream& in, std::string_view name)
    {
        name_ = name;
        number_ = 0;
        last_end_ = -1;
        closing_malformed_ = false;
        cells_.clear();
        CsvParser parser(plan_.delimiter);
        std::string& block = blocks_.input;
        if (block.size() != blocks_.size)
            block.resize(blocks_.size);
        bool first = true;
        bool skipping = false; // to the line end of a malformed row
        while (!failed_) {
            std::string_view text(block.data(), FillBlock(in, block.data(), block.size()));
            if (text.empty())
                break;
            if (first && text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
                text.remove_prefix(kByteOrderMark.size());
            first = false;
            while (!text.empty()) {
                if (skipping) {
                    // CR, LF or CRLF: the parser, started afresh on the line end,
                    // ends the malformed row with it.
                    const std::size_t line_end = text.find_first_of("\r\n");
                    if (line_end == std::string_view::npos)
                        break;
                    text.remove_prefix(line_end);
                    skipping = false;
                    parser.Restart();
                    continue;
                }
                const std::size_t taken = parser.Parse(text, OnField, OnRowEnd, this);
                if (taken == text.size())
                    break;
                if (!parser.Malformed())
                    throw std::bad_alloc(); // a field larger than memory
                Malformed(kQuoteInside);
                text.remove_prefix(taken);
                skipping = true;
            }
        }
        // After a read error the last row is not known to be whole: it is dropped.
        if (in.bad())
            read_failed_ = true;
        else if (!skipping && !failed_ && !parser.Finish(OnField, OnRowEnd, this))
            Malformed("a quoted field is not closed");
        // A block holds the rows of one sheet, whose name its errors carry.
        if (work_ && !block_->rows.empty())
            Submit();
    }

    int Finish()
    {
        if (work_) {
            if (!block_->rows.empty())
                Submit();
            failed_ = !work_->Finish() || failed_;
        }
        Flush(true);
        failed_ = !out_.flush() || failed_;
        return any_error_ || failed_ || read_failed_ ? 1 : 0;
    }

private:
    static void OnField(void* text, std::size_t size, void* impl)
    {
        static_cast<Impl*>(impl)->cells_.emplace_back(static_cast<const char*>(text), size);
    }

    // `end` is the character that ended the row: '\r', '\n', or -1 at the end of the input.
    static void OnRowEnd(int end, void* impl) { static_cast<Impl*>(impl)->EndRow(end); }

    void EndRow(int end)
    {
        // Every line end is reported, so that a blank line is a row; the line
        // feed of a CRLF is not a second one.
        const bool crlf_tail = cells_.empty() && end == '\n' && last_end_ == '\r';
        last_end_ = end;
        if (crlf_tail)
            return;
        if (closing_malformed_) {
            closing_malformed_ = false;
            cells_.clear();
            return;
        }
        ++number_;
        if (number_ == 1 && (plan_.user_layout ? TakeHeader() : IsHeader())) {
            cells_.clear();
            return;
        }
        Take(std::string());
        cells_.clear();
    }

    // The row being read is not valid CSV. Reading goes on from the line end
    // that closes it, which the parser hands over as the end of an empty row.
    void Malformed(std::string_view why)
    {
        cells_.clear();
        ++number_;
        if (plan_.user_layout && number_ == 1)
            throw std::runtime_error(Source() + "the header row is not valid CSV: " + std::string(why));
        Take("malformed CSV: " + std::string(why));
        closing_malformed_ = true;
    }

    std::string Source() const { return name_.empty() ? std::string() : std::string(name_) + ": "; }

    bool IsHeader() const
    {
        const std::vector<std::string>& names = plan_.command.csv.fields;
        if (cells_.empty() || cells_.size() > names.size())
            return false;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (!SameName(cells_[i], names[i]))
                return false;
        }
        return true;
    }

    // The user's header: the first sheet's makes the plan and the output's
    // header; each later one must be the same.
    bool TakeHeader()
    {
        if (header_taken_) {
            if (cells_ != plan_.header)
                throw std::runtime_error(Source() + "its header is not the first sheet's");
            return true;
        }
        for (const auto& [field, column] : layout_.columns) {
            std::ptrdiff_t found = -1;
            for (std::size_t i = 0; i < cells_.size() && found < 0; ++i) {
                if (Trimmed(cells_[i]) == column)
                    found = static_cast<std::ptrdiff_t>(i);
            }
            if (found < 0)
                throw std::runtime_error(Source() + "the sheet has no column \"" + column + "\" (for "
                                         + plan_.command.csv.fields[field] + ")");
            plan_.sources[field] = found;
        }
        plan_.header = cells_;
        header_taken_ = true;

        std::string& pending = blocks_.output;
        for (const std::string& cell : plan_.header) {
            AppendCsvCell(pending, cell, plan_.delimiter);
            pending += plan_.delimiter;
        }
        const std::vector<std::string> names = CsvColumns(plan_.form);
        const std::string prefix = std::string(plan_.command.name) + "_";
        for (std::size_t k = 0; k < plan_.cells.size(); ++k) {
            if (k > 0)
                pending += plan_.delimiter;
            AppendCsvCell(pending, prefix + names[plan_.cells[k]], plan_.delimiter);
        }
        pending += '\n';
        return true;
    }

    // The row just read, with `malformed` its reason where it is not valid CSV.
    void Take(std::string malformed)
    {
        if (!work_) {
            if (!worker_.Work(number_, cells_, malformed, name_, blocks_.output))
                any_error_ = true;
            Flush(false);
            return;
        }
        block_->Add(number_, cells_, std::move(malformed));
        if (block_->text.size() + 16 * block_->ends.size() >= kBatchBlockSize)
            Submit();
    }

    void Submit()
    {
        // What was gathered before the first piece (the header) goes first.
        if (!blocks_.output.empty()) {
            auto header = std::make_shared<std::string>(std::move(blocks_.output));
            blocks_.output.clear();
            failed_ = !work_->Submit([header](std::string& output) { output = *header; }) || failed_;
        }
        std::shared_ptr<const Records> records = std::move(block_);
        block_ = std::make_shared<Records>();
        const Plan* plan = &plan_;
        std::atomic<bool>* any_error = &any_error_;
        failed_ = !work_->Submit([plan, records, any_error, name = name_](std::string& output) {
            RowWorker worker(*plan);
            Fields cells;
            for (std::size_t r = 0; r < records->rows.size(); ++r) {
                records->Cells(r, cells);
                if (!worker.Work(records->rows[r].number, cells, records->rows[r].problem, name, output))
                    *any_error = true;
            }
        }) || failed_;
    }

    // Hands the gathered output to `out` once it fills a block, or at the
    // end. Where threads work the rows, their pieces carry it, and what is
    // left at the end is a header that no row followed.
    void Flush(bool all)
    {
        std::string& pending = blocks_.output;
        if (failed_ || pending.empty() || (!all && (work_ || pending.size() < blocks_.size)))
            return;
        out_.write(pending.data(), static_cast<std::streamsize>(pending.size()));
        pending.clear();
        failed_ = !out_;
    }

    Plan plan_;
    const CsvLayout layout_;
    std::ostream& out_;
    CsvBatchBlocks& blocks_;
    RowWorker worker_; // the rows' worker where no thread works them
    std::optional<OrderedWork> work_;
    std::shared_ptr<Records> block_ = std::make_shared<Records>();
    std::string name_;
    Fields cells_;
    std::size_t number_ = 0; // rows of this sheet so far, the header included
    int last_end_ = -1;
    bool closing_malformed_ = false; // the next line end closes a malformed row
    bool header_taken_ = false;
    std::atomic<bool> any_error_ = false;
    bool failed_ = false;      // the output
    bool read_failed_ = false; // an input
};

CsvBatch::CsvBatch(const Command& command, char separator, char delimiter, const CsvBatchOptions& options,
                   std::ostream& out, CsvBatchBlocks& blocks)
    : impl_(std::make_unique<Impl>(command, separator, delimiter, options, out, blocks))
{
}

CsvBatch::~CsvBatch() = default;

void CsvBatch::Read(std::istream& in, std::string_view name)
{
    impl_->Read(in, name);
}

int CsvBatch::Finish()
{
    return impl_->Finish();
}

int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out)
{
    CsvBatchBlocks blocks;
    return RunCsvBatch(command, separator, delimiter, in, out, blocks);
}

int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out,
                CsvBatchBlocks& blocks)
{
    CsvBatch batch(command, separator, delimiter, CsvBatchOptions{}, out, blocks);
    batch.Read(in);
    return batch.Finish();
}

int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out,
                const CsvBatchOptions& options)
{
    CsvBatchBlocks blocks;
    CsvBatch batch(command, separator, delimiter, options, out, blocks);
    batch.Read(in);
    return batch.Finish();
}

std::string DelimiterProblem(const std::string& text, char separator)
{
    // A tab is the one delimiter outside printable ASCII: sheets are saved with it.
    const bool ascii = text.size() == 1 && ((text[0] >= ' ' && text[0] <= '~') || text[0] == '\t');
    if (!ascii)
        return "the delimiter must be one printable ASCII character or a tab";
    const char c = text[0];
    if (c == '"')
        return "the delimiter cannot be a quote";
    // A number text would be split by it.
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '/' || c == separator)
        return std::string("the delimiter cannot be '") + c + "': number texts hold it";
    return "";
}

char DefaultDelimiter(char separator)
{
    return separator == ',' ? ';' : ',';
}

} // namespace kestrane::cli
