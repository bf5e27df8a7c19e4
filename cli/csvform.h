#pragma once
// How a command's records lie in a CSV sheet. Each command declares this once,
// beside its computation; the header rows, the columns a result member fills
// and the header recognised on input all follow from that one declaration.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// The columns of one result member, in the order the command writes members.
struct CsvMember {
    std::string_view key;             // the member's key in the JSON object
    std::vector<std::string> columns; // its columns, left to right
    // For field writes: the window field each column holds (columns[i] holds
    // the write to fields[i]). Empty for every other member.
    std::vector<std::string_view> fields;
};

struct CsvForm {
    std::vector<std::string> fields;  // the input columns, one per window field, in window order
    std::vector<CsvMember> members;   // the output columns, member by member, no two of one key
};

// The name of the column that holds a record's error message. It is always the
// last output column; a result member of that name writes into it too.
inline constexpr std::string_view kCsvErrorColumn = "error";

// A text, a number or nothing: one column named after the member.
//   CsvOne("warning") -> column "warning"
CsvMember CsvOne(std::string_view key);

// A list of at most columns.size() items, filled from the left.
//   CsvList("labels", {"eu", "uk", "us"})
CsvMember CsvList(std::string_view key, std::vector<std::string> columns);

// Numbered column names.
//   CsvNumbered("odds", 3) -> {"odds_1", "odds_2", "odds_3"}
std::vector<std::string> CsvNumbered(std::string_view stem, std::size_t count);

// Names of leading columns, then numbered ones.
//   CsvNames({"outcomes"}, "odds", 2) -> {"outcomes", "odds_1", "odds_2"}
std::vector<std::string> CsvNames(std::vector<std::string> leading, std::string_view stem, std::size_t count);

// The members of `count` odds fields read in turn (ReadOddsFields): their
// warnings and the numbers of the fields emptied, each in `count` columns.
//   CsvOddsRead(2) -> columns warning_1, warning_2, emptied_1, emptied_2
std::vector<CsvMember> CsvOddsRead(std::size_t count);

// Field writes, one column per window field.
//   CsvWrites("writes", {{"EditST", "total_wager"}}) -> column "total_wager" holds the write to EditST
struct CsvFieldColumn {
    std::string_view field;
    std::string column;
};
CsvMember CsvWrites(std::string_view key, const std::vector<CsvFieldColumn>& columns);

// A table, row by row, each cell's column named "<row>_<column>".
//   CsvTable("cells", {"eu", "uk"}, {"1", "x"}) -> {"eu_1", "eu_x", "uk_1", "uk_x"}
CsvMember CsvTable(std::string_view key, const std::vector<std::string>& rows,
                   const std::vector<std::string>& columns);

// Every output column: the members' columns, then "error" (where a member has
// that column, it is this last one).
//   convert -> {"eu", "uk", "us", "warning", "error"}
std::vector<std::string> CsvColumns(const CsvForm& form);

// Calls `visit` with the name of each of CsvColumns' columns, in order, without
// building the list: a batch writes them once, and a short batch would spend
// more on the names than on its records.
template <typename Visit>
void ForEachCsvColumn(const CsvForm& form, Visit visit)
{
    for (const CsvMember& member : form.members) {
        for (const std::string& column : member.columns) {
            if (column != kCsvErrorColumn)
                visit(std::string_view(column));
        }
    }
    visit(kCsvErrorColumn);
}

} // namespace kestrane::cli
