#pragma once
// Writing one batch result as a CSV row: each member's texts go into the
// columns its command declares, so every row of a command has the same columns
// whatever it holds.

#include "cli/csvform.h"
#include "cli/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// One cell as CSV text: quoted, with quotes doubled, when it holds the
// delimiter, a quote or a line break. A carriage return becomes a line break
// (a line feed), so a warning's second line is a second line in its cell.
//   AppendCsvCell(out, "2/3", ',')               appends 2/3
//   AppendCsvCell(out, "1,67", ',')              appends "1,67"
//   AppendCsvCell(out, "say \"hi\"", ',')        appends "say ""hi"""
//   AppendCsvCell(out, "x is ...\rExample", ',') appends "x is ...<line feed>Example"
void AppendCsvCell(std::string& out, std::string_view text, char delimiter);

// Cells joined by the delimiter, ended by a line feed.
//   AppendCsvRow(out, {"eu", "uk"}, ';') appends eu;uk and a line feed
void AppendCsvRow(std::string& out, const std::vector<std::string>& cells, char delimiter);

// The header row of a command's output sheet: CsvColumns(form) as AppendCsvRow writes them.
void AppendCsvHeader(std::string& out, const CsvForm& form, char delimiter);

// A row of `cells` cells whose one filled cell is the last, the error column,
// as AppendCsvRow writes it: a row that is refused fills nothing else.
//   AppendCsvErrorRow(out, 3, "row 2: bad", ',') appends ,,row 2: bad and a line feed
void AppendCsvErrorRow(std::string& out, std::size_t cells, std::string_view message, char delimiter);

// The cells of one row of a command's output sheet.
//   convert "0/5": Texts("labels", {"EU Odds = 1", "UK Odds = 0/1"}) and
//   OptionalText("warning", "0/5 is an invalid value\rExample: 4/6 or 2/1") ->
//   cells {"EU Odds = 1", "UK Odds = 0/1", "", "0/5 is an invalid value\rExample: 4/6 or 2/1", ""}
// Numbers take the decimal separator `separator`, as the texts beside them
// do, so that no row mixes two: Number("fraction", "0.5") under ',' -> 0,5.
// A member the form does not declare, or a list longer than its columns, is a
// fault in the command's declaration: std::logic_error.
class CsvRow final : public ResultWriter {
public:
    explicit CsvRow(const CsvForm& form, char separator = '.');

    // Every column empty, for the next record.
    void Clear();
    const std::vector<std::string>& Cells() const { return cells_; }

    CsvRow& Text(std::string_view key, std::string_view text) override;
    CsvRow& OptionalText(std::string_view key, const std::optional<std::string>& text) override;
    CsvRow& Texts(std::string_view key, const std::vector<std::string>& texts) override;
    CsvRow& Number(std::string_view key, std::string_view digits) override;
    CsvRow& Numbers(std::string_view key, const std::vector<int>& numbers) override;
    CsvRow& Numbers(std::string_view key, const std::vector<double>& numbers) override;
    CsvRow& Value(std::string_view key, std::optional<double> value) override;
    CsvRow& Values(std::string_view key, std::span<const double> values) override;
    CsvRow& Writes(std::string_view key, const std::vector<FieldWrite>& writes) override;

protected:
    CsvRow& TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                      std::size_t column_count) override;

private:
    // The declared member of that key.
    std::size_t Member(std::string_view key);
    // The cell of the member's column `index`, checked against the declaration.
    std::string& Cell(std::size_t member, std::size_t index, std::string_view key);

    // A number's text in the sheet's decimal rule.
    void Decimal(std::string& cell) const;

    const CsvForm& form_;
    const char separator_;
    std::vector<std::size_t> column_cells_;  // the cell of each column, member after member
    std::vector<std::size_t> member_starts_; // each member's first in column_cells_, then their count
    std::vector<std::string> cells_;
    std::size_t next_member_ = 0; // the member after the one written last
};

} // namespace kestrane::cli
