#pragma once
// A CSV batch on a sheet in the user's own layout: each command field taken
// from a named column of the sheet or given once for every row, and the
// output row the input row with the result's columns after it.

#include "cli/csvform.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrane::cli {

struct CsvLayout {
    // Field index and the name of the input column it is read from.
    std::vector<std::pair<std::size_t, std::string>> columns;
    // Field index and the text it holds in every row.
    std::vector<std::pair<std::size_t, std::string>> constants;

    bool Empty() const { return columns.empty() && constants.empty(); }
};

// The layout that --map texts (FIELD=COLUMN[,FIELD=COLUMN...], each text one
// option) and --set texts (FIELD=VALUE) ask for, FIELD an input column name
// of `form`; or why it cannot be used.
//   fair: {"odds_1=PSCH,odds_2=PSCD"}, {"method=shin"} -> columns {1, "PSCH"}, {2, "PSCD"}; constants {0, "shin"}
//   fair: {"odd_1=PSCH"}, {} -> "odd_1 is not a field of fair: method, odds_1, ..., odds_30"
//   fair: {"odds_1=A,odds_1=B"}, {} -> "odds_1 is given twice"
std::variant<CsvLayout, std::string> ReadCsvLayout(std::string_view command, const CsvForm& form,
                                                   const std::vector<std::string>& maps,
                                                   const std::vector<std::string>& sets);

// The output cells (indices into CsvRow::Cells(), which hold CsvColumns(form)
// in order) a sheet in the user's layout shows, the error cell last: every
// column but those of numbered results past the last numbered field the
// layout names. A member is numbered like the fields when its columns are
// stem_1 ... stem_M for the M fields named stem_1 ... stem_M.
//   fair with odds_1 .. odds_3 given -> probability_1 .. _3, fair_odds_1 .. _3, margin, parameter, error
//   odds (no numbered fields)        -> every column
std::vector<std::size_t> CsvLayoutCells(const CsvForm& form, const CsvLayout& layout);

} // namespace kestrane::cli
