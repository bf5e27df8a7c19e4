#include "cli/csvbatch.h"

#include "cli/batch.h"
#include "cli/csvrow.h"
#include "cli/utf8.h"

#include <csv.h>

#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <string_view>

namespace kestrane::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Blanks are part of a field's text, as in the window's field.
int NoBlanks(unsigned char)
{
    return 0;
}

// Spreadsheets write header names in any case, and may pad them.
bool SameName(std::string_view text, std::string_view name)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    if (text.size() != name.size())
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

// The rows of one batch as libcsv hands them over, field by field.
class Sheet {
public:
    Sheet(const Command& command, char separator, char delimiter, std::string& pending, std::size_t block_size)
        : command_(command)
        , separator_(separator)
        , delimiter_(delimiter)
        , row_(command.csv)
        , pending_(pending)
        , block_size_(block_size)
    {
        pending_.clear();
        pending_.reserve(block_size_); // a row past the block makes it grow once
        AppendCsvHeader(pending_, command.csv, delimiter_);
    }

    static void OnField(void* text, std::size_t size, void* sheet)
    {
        static_cast<Sheet*>(sheet)->fields_.emplace_back(static_cast<const char*>(text), size);
    }

    // `end` is the character that ended the row: '\r', '\n', or -1 at the end of the input.
    static void OnRowEnd(int end, void* sheet) { static_cast<Sheet*>(sheet)->EndRow(end); }

    // The row being read is not valid CSV. Reading goes on from the line end
    // that closes it, which the parser hands over as the end of an empty row.
    void Malformed(std::string_view why)
    {
        fields_.clear();
        ++number_;
        Error("malformed CSV: " + std::string(why));
        closing_malformed_ = true;
    }

    bool AnyError() const { return any_error_; }

    // Hands full blocks of output to `out`; false when the output failed.
    bool Flush(std::ostream& out, bool all)
    {
        if (pending_.size() < block_size_ && !all)
            return true;
        out.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        pending_.clear();
        return static_cast<bool>(out);
    }

private:
    void EndRow(int end)
    {
        // Every line end is reported, so that a blank line is a row; the line
        // feed of a CRLF is not a second one.
        const bool crlf_tail = fields_.empty() && end == '\n' && last_end_ == '\r';
        last_end_ = end;
        if (crlf_tail)
            return;
        if (closing_malformed_) {
            closing_malformed_ = false;
            fields_.clear();
            return;
        }
        ++number_;
        if (number_ == 1 && IsHeader()) {
            fields_.clear();
            return;
        }
        row_.Clear();
        if (const std::optional<std::string> problem = BadField())
            Error(*problem);
        else if (const std::optional<std::string> problem = RunRecord(command_, separator_, "row", fields_, row_))
            Error(*problem);
        else
            AppendCsvRow(pending_, row_.Cells(), delimiter_);
        fields_.clear();
    }

    // A NUL or a byte that is not UTF-8 in any field: such a row is refused,
    // so that the output sheet, which echoes texts in its warnings, stays UTF-8.
    std::optional<std::string> BadField() const
    {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (std::optional<std::string> problem = BadByte(fields_[i], "field " + std::to_string(i + 1)))
                return problem;
        }
        return std::nullopt;
    }

    bool IsHeader() const
    {
        const std::vector<std::string>& names = command_.csv.fields;
        if (fields_.empty() || fields_.size() > names.size())
            return false;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (!SameName(fields_[i], names[i]))
                return false;
        }
        return true;
    }

    void Error(const std::string& message)
    {
        any_error_ = true;
        // Put together in a text kept from one error to the next.
        error_.assign("row ").append(std::to_string(number_)).append(": ").append(message);
        AppendCsvErrorRow(pending_, row_.Cells().size(), error_, delimiter_);
    }

    const Command& command_;
    const char separator_;
    const char delimiter_;
    CsvRow row_;
    Fields fields_;
    std::string& pending_;
    const std::size_t block_size_;
    std::string error_; // the last row error's text
    std::size_t number_ = 0; // rows so far, the header included
    int last_end_ = -1;
    bool closing_malformed_ = false; // the next line end closes a malformed row
    bool any_error_ = false;
};

// libcsv in strict mode, every line end reported, blanks kept.
class Parser {
public:
    explicit Parser(char delimiter)
        : delimiter_(delimiter)
    {
        Start();
    }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Parses what it can of text; returns the bytes taken, fewer than all when the row is malformed.
    std::size_t Parse(std::string_view text, Sheet& sheet)
    {
        return csv_parse(&parser_, text.data(), text.size(), Sheet::OnField, Sheet::OnRowEnd, &sheet);
    }

    bool Malformed() { return csv_error(&parser_) == CSV_EPARSE; }

    // Ends the last row; false when a quoted field is never closed.
    bool Finish(Sheet& sheet) { return csv_fini(&parser_, Sheet::OnField, Sheet::OnRowEnd, &sheet) == 0; }

    // Forgets the row being read, to go on from the next line.
    void Restart()
    {
        csv_free(&parser_);
        Start();
    }

private:
    void Start()
    {
        if (csv_init(&parser_, CSV_STRICT | CSV_REPALL_NL | CSV_STRICT_FINI) != 0)
            throw std::bad_alloc();
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter_));
        csv_set_space_func(&parser_, NoBlanks);
    }

    const char delimiter_;
    csv_parser parser_{};
};

constexpr std::string_view kQuoteInside = "a quote inside an unquoted field, or text after a closing quote";

} // namespace

int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out)
{
    CsvBatchBlocks blocks;
    return RunCsvBatch(command, separator, delimiter, in, out, blocks);
}

int RunCsvBatch(const Command& command, char separator, char delimiter, std::istream& in, std::ostream& out,
                CsvBatchBlocks& blocks)
{
    Sheet sheet(command, separator, delimiter, blocks.output, blocks.size);
    Parser parser(delimiter);
    std::string& block = blocks.input;
    if (block.size() != blocks.size)
        block.resize(blocks.size);
    bool first = true;
    bool skipping = false; // to the line end of a malformed row
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        std::string_view text(block.data(), static_cast<std::size_t>(in.gcount()));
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
            const std::size_t taken = parser.Parse(text, sheet);
            if (taken == text.size())
                break;
            if (!parser.Malformed())
                throw std::bad_alloc(); // a field larger than memory
            sheet.Malformed(kQuoteInside);
            text.remove_prefix(taken);
            skipping = true;
        }
        if (!sheet.Flush(out, false))
            return 1;
    }
    // After a read error the last row is not known to be whole: it is dropped.
    if (!skipping && !in.bad() && !parser.Finish(sheet))
        sheet.Malformed("a quoted field is not closed");
    const bool written = sheet.Flush(out, true) && out.flush();
    return sheet.AnyError() || !written || in.bad() ? 1 : 0;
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
