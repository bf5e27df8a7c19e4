/*
 * Reads a CSV import into bets and writes bets out in the same form. libcsv calls OnField for a
 * cell and OnRowEnd for the end of a row; Sheet gathers the cells into a row in the ledger's own
 * column order, which ReadBetRow turns into a bet. The first error stays in Sheet and makes later
 * callbacks do nothing, so ReadImport gives either all the bets or that error.
 */
#include "cli/ledger/importfile.h"

#include "cli/csvrow.h"
#include "ledger/betrow.h"

#include <csv.h>

#include <new>

namespace kestrane::cli {
namespace {

// The rows as libcsv hands them over, the header's columns mapped once.
struct Sheet {
    std::vector<int> columns; // each field's column of the bet row, -1 for a header not yet read
    std::vector<std::string> header;
    std::vector<ledger::Bet> bets;
    ledger::BetRow row;
    std::size_t field = 0;
    std::size_t number = 0; // the row being read, from 1
    bool blank = true;      // the row so far is one empty field
    std::optional<Error> error;

    static void OnField(void* text, std::size_t size, void* data)
    {
        auto& sheet = *static_cast<Sheet*>(data);
        if (sheet.error)
            return;
        const std::string_view cell(static_cast<const char*>(text), size);
        if (sheet.number == 0) {
            sheet.header.emplace_back(cell);
        } else if (sheet.field < sheet.columns.size()) {
            sheet.row[static_cast<std::size_t>(sheet.columns[sheet.field])] = std::string(cell);
        } else if (!cell.empty()) {
            // Only a filled cell beyond the header is refused; empty ones from trailing commas
            // pass.
            sheet.Refuse("it has more cells than the header (" + std::to_string(sheet.columns.size()) + ")");
        }
        // Stays true for no cell or a single empty one, so a row of bare commas such as ",," still
        // goes to ReadRow.
        sheet.blank = sheet.blank && sheet.field == 0 && cell.empty();
        ++sheet.field;
    }

    static void OnRowEnd(int, void* data)
    {
        auto& sheet = *static_cast<Sheet*>(data);
        if (sheet.error)
            return;
        if (sheet.number == 0)
            sheet.ReadHeader();
        else if (!sheet.blank)
            sheet.ReadRow();
        ++sheet.number;
        // Starting from an empty row leaves the cells a short row lacks empty, instead of holding
        // the last bet's texts.
        sheet.row = {};
        sheet.field = 0;
        sheet.blank = true;
    }

    void Refuse(const std::string& why)
    {
        error = Error{ErrorKind::Input, "row " + std::to_string(number + 1) + ": " + why};
    }

    void ReadHeader()
    {
        for (std::string name : header) {
            // A UTF-8 byte order mark can stand before the first name only, and `columns` is empty
            // just until that name is mapped. Left in place it would become part of the name.
            if (columns.empty() && name.rfind("\xEF\xBB\xBF", 0) == 0)
                name.erase(0, 3);
            const int column = ledger::ColumnNamed(name);
            if (column < 0) {
                std::string known;
                for (std::string_view k : ledger::kColumns)
                    known += (known.empty() ? "" : ", ") + std::string(k);
                return Refuse("column \"" + name.substr(0, 100) + "\" is not one of the ledger's (" + known + ")");
            }
            for (int seen : columns)
                if (seen == column)
                    return Refuse("column \"" + name + "\" is there twice");
            columns.push_back(column);
        }
    }

    void ReadRow()
    {
        Result<ledger::Bet> bet = ledger::ReadBetRow(row);
        if (!bet.ok())
            return Refuse(bet.error().message);
        bets.push_back(std::move(*bet));
    }
};

} // namespace

Result<std::vector<ledger::Bet>> ReadImport(std::string_view text)
{
    csv_parser parser{};
    // CSV_STRICT makes a stray quote an error, CSV_STRICT_FINI does so for a quote still open at
    // the end, and CSV_REPALL_NL has empty lines reported too, so that they are counted.
    if (csv_init(&parser, CSV_STRICT | CSV_REPALL_NL | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0)
        throw std::bad_alloc();
    Sheet sheet;
    const std::size_t taken = csv_parse(&parser, text.data(), text.size(), Sheet::OnField, Sheet::OnRowEnd, &sheet);
    // csv_fini hands over a last row that has no line end, so it must run before the sheet is
    // looked at; it is skipped when parsing stopped early.
    const bool malformed = taken != text.size() || csv_fini(&parser, Sheet::OnField, Sheet::OnRowEnd, &sheet) != 0;
    csv_free(&parser);
    if (sheet.error)
        return Fail(std::move(*sheet.error));
    if (malformed) {
        sheet.Refuse("a quote inside an unquoted cell, text after a closing quote, or a quote never closed");
        return Fail(std::move(*sheet.error));
    }
    if (sheet.number == 0 || sheet.columns.empty()) {
        // A text of blank lines has counted rows but no columns; going back to 0 makes the message
        // name row 1.
        sheet.number = 0;
        sheet.Refuse("the header is missing");
        return Fail(std::move(*sheet.error));
    }
    return std::move(sheet.bets);
}

std::string WriteExport(const std::vector<ledger::Bet>& bets)
{
    std::string out;
    const std::vector<std::string> header(ledger::kColumns.begin(), ledger::kColumns.end());
    AppendCsvRow(out, header, ',');
    std::vector<std::string> cells(ledger::kColumns.size());
    for (const ledger::Bet& bet : bets) {
        ledger::BetRow row = ledger::WriteBetRow(bet);
        std::move(row.begin(), row.end(), cells.begin());
        AppendCsvRow(out, cells, ',');
    }
    return out;
}

} // namespace kestrane::cli
