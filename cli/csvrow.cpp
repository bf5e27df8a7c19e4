#include "cli/csvrow.h"

#include "cli/exacttext.h"
#include "cli/shortest.h"

#include <algorithm>
#include <stdexcept>

namespace kestrane::cli {

void AppendCsvCell(std::string& out, std::string_view text, char delimiter)
{
    // A search for each character that needs quotes, rather than a test of
    // each byte against all four: most cells need none, and a search is one
    // call where the tests would be four comparisons a byte.
    const auto absent = [text](char c) { return text.find(c) == std::string_view::npos; };
    if (absent('"') && absent('\r') && absent('\n') && absent(delimiter)) {
        out += text;
        return;
    }
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            out += "\"\"";
        else if (c == '\r')
            out += i + 1 < text.size() && text[i + 1] == '\n' ? "" : "\n";
        else
            out += c;
    }
    out += '"';
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& cells, char delimiter)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += delimiter;
        AppendCsvCell(out, cells[i], delimiter);
    }
    out += '\n';
}

void AppendCsvHeader(std::string& out, const CsvForm& form, char delimiter)
{
    bool first = true;
    ForEachCsvColumn(form, [&](std::string_view name) {
        if (!first)
            out += delimiter;
        first = false;
        AppendCsvCell(out, name, delimiter);
    });
    out += '\n';
}

void AppendCsvErrorRow(std::string& out, std::size_t cells, std::string_view message, char delimiter)
{
    out.append(cells - 1, delimiter); // an empty cell is written as nothing
    AppendCsvCell(out, message, delimiter);
    out += '\n';
}

CsvRow::CsvRow(const CsvForm& form, char separator)
    : form_(form)
    , separator_(separator)
{
    // CsvColumns' columns, counted instead of named: the row is made once a
    // batch, and a batch of a few rows would spend more on the names than on
    // its records. The error column is the last.
    const auto named = [](const std::string& column) { return column != kCsvErrorColumn; };
    std::size_t columns = 0;
    std::size_t error_cell = 0;
    for (const CsvMember& member : form.members) {
        columns += member.columns.size();
        error_cell += static_cast<std::size_t>(std::count_if(member.columns.begin(), member.columns.end(), named));
    }
    cells_.resize(error_cell + 1);
    column_cells_.reserve(columns);
    member_starts_.reserve(form.members.size() + 1);
    std::size_t next = 0;
    for (const CsvMember& member : form.members) {
        member_starts_.push_back(column_cells_.size());
        for (const std::string& column : member.columns)
            column_cells_.push_back(column == kCsvErrorColumn ? error_cell : next++);
    }
    member_starts_.push_back(column_cells_.size());
}

void CsvRow::Clear()
{
    for (std::string& cell : cells_)
        cell.clear();
    next_member_ = 0;
}

std::size_t CsvRow::Member(std::string_view key)
{
    // A command writes its members in the form's order, so the search starts
    // after the member written last; keys are distinct, so it finds the same one.
    const std::size_t count = form_.members.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t m = (next_member_ + k) % count;
        if (form_.members[m].key == key) {
            next_member_ = m + 1;
            return m;
        }
    }
    throw std::logic_error("the CSV form has no columns for \"" + std::string(key) + "\"");
}

std::string& CsvRow::Cell(std::size_t member, std::size_t index, std::string_view key)
{
    const std::size_t first = member_starts_[member];
    const std::size_t count = member_starts_[member + 1] - first;
    if (index >= count)
        throw std::logic_error("the CSV form has " + std::to_string(count) + " columns for \"" + std::string(key)
                               + "\", the result more");
    return cells_[column_cells_[first + index]];
}

CsvRow& CsvRow::Text(std::string_view key, std::string_view text)
{
    Cell(Member(key), 0, key) = text;
    return *this;
}

CsvRow& CsvRow::OptionalText(std::string_view key, const std::optional<std::string>& text)
{
    std::string& cell = Cell(Member(key), 0, key);
    if (text)
        cell = *text;
    return *this;
}

CsvRow& CsvRow::Texts(std::string_view key, const std::vector<std::string>& texts)
{
    const std::size_t member = Member(key);
    for (std::size_t i = 0; i < texts.size(); ++i)
        Cell(member, i, key) = texts[i];
    return *this;
}

void CsvRow::Decimal(std::string& cell) const
{
    if (separator_ != '.')
        std::replace(cell.begin(), cell.end(), '.', separator_);
}

CsvRow& CsvRow::Number(std::string_view key, std::string_view digits)
{
    // No value is an empty cell, as a missing text is.
    std::string& cell = Cell(Member(key), 0, key);
    if (digits != "null") {
        cell = digits;
        Decimal(cell);
    }
    return *this;
}

CsvRow& CsvRow::Value(std::string_view key, std::optional<double> value)
{
    std::string& cell = Cell(Member(key), 0, key);
    AppendShortest(cell, value, separator_);
    if (cell == "null")
        cell.clear();
    return *this;
}

CsvRow& CsvRow::Values(std::string_view key, std::span<const double> values)
{
    const std::size_t member = Member(key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string& cell = Cell(member, i, key);
        AppendShortest(cell, values[i], separator_);
        if (cell == "null")
            cell.clear();
    }
    return *this;
}

CsvRow& CsvRow::Numbers(std::string_view key, const std::vector<int>& numbers)
{
    const std::size_t member = Member(key);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        Cell(member, i, key) = std::to_string(numbers[i]);
    return *this;
}

CsvRow& CsvRow::Numbers(std::string_view key, const std::vector<double>& numbers)
{
    const std::size_t member = Member(key);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::string& cell = Cell(member, i, key);
        cell = ExactText(numbers[i]);
        Decimal(cell);
    }
    return *this;
}

CsvRow& CsvRow::Writes(std::string_view key, const std::vector<FieldWrite>& writes)
{
    const std::size_t member = Member(key);
    const std::vector<std::string_view>& fields = form_.members[member].fields;
    for (const FieldWrite& write : writes) {
        std::size_t index = 0;
        while (index < fields.size() && fields[index] != write.field)
            ++index;
        if (index == fields.size())
            throw std::logic_error("the CSV form has no column for the write to " + write.field);
        Cell(member, index, key) = write.text;
    }
    return *this;
}

CsvRow& CsvRow::TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                          std::size_t column_count)
{
    const std::size_t member = Member(key);
    for (std::size_t r = 0; r < row_count; ++r) {
        for (std::size_t c = 0; c < column_count; ++c)
            Cell(member, r * column_count + c, key) = rows[r][c];
    }
    return *this;
}

} // namespace kestrane::cli
