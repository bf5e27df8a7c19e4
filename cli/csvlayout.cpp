/*
 * Turns the texts of the --map and --set options into a CsvLayout and works out which output cells
 * a sheet in that layout shows. ReadCsvLayout hands one FIELD=TEXT pair at a time to ReadPair,
 * which finds the field's index in the form and records it; one table of given fields spans both
 * options, so a field comes from a column or from a constant, not both. The first problem found is
 * returned in place of the layout. CsvLayoutCells then takes a layout and leaves out numbered
 * results past the last numbered field it names.
 */
#include "cli/csvlayout.h"

#include <algorithm>

namespace kestrane::cli {
namespace {

// "odds_12" -> 12; 0 when the name does not end in _ and a number.
std::size_t NumberOf(std::string_view name, std::string_view* stem = nullptr)
{
    const std::size_t mark = name.rfind('_');
    if (mark == std::string_view::npos || mark + 1 == name.size())
        return 0;
    std::size_t number = 0;
    for (const char c : name.substr(mark + 1)) {
        // The bound is tested before a digit is added, so the number stays at or below 10009 and
        // cannot overflow, however long the name.
        if (c < '0' || c > '9' || number > 1000)
            return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    // Written on success alone; the stem points into the characters of `name`, which must outlive
    // it.
    if (stem != nullptr)
        *stem = name.substr(0, mark);
    return number;
}

// Whether `names` are stem_1 ... stem_count for one stem.
bool Numbered(const std::vector<std::string>& names, std::size_t from, std::size_t count)
{
    // The bound also ends the counting loop in NumberedFields when a run reaches the last field.
    if (count == 0 || from + count > names.size())
        return false;
    std::string_view stem;
    if (NumberOf(names[from], &stem) != 1)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view other;
        // The numbers must rise by one from 1 in the order of the names, so odds_1, odds_3 is no
        // run.
        if (NumberOf(names[from + i], &other) != i + 1 || other != stem)
            return false;
    }
    return true;
}

// The fields numbered stem_1 ... stem_M: the first of them and M (0 for none).
std::pair<std::size_t, std::size_t> NumberedFields(const std::vector<std::string>& fields)
{
    for (std::size_t first = 0; first < fields.size(); ++first) {
        std::size_t count = 0;
        while (Numbered(fields, first, count + 1))
            ++count;
        // A lone stem_1 is not taken for a run; the search goes on behind it.
        if (count > 1)
            return {first, count};
    }
    return {0, 0};
}

std::string FieldList(const CsvForm& form)
{
    const std::vector<std::string>& fields = form.fields;
    const auto [first, count] = NumberedFields(fields);
    std::string list;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A long run of numbered fields is shown by its ends.
        if (count > 3 && i > first && i + 1 < first + count) {
            // With method, odds_1 ... odds_30, first is 1 and count 30: index 2 writes the dots, 3
            // to 29 write nothing, and 30 is shown again.
            if (i == first + 1)
                list += ", ...";
            continue;
        }
        if (!list.empty())
            list += ", ";
        list += fields[i];
    }
    return list;
}

// Reads "FIELD=TEXT" into `into`; the problem, or "".
std::string ReadPair(std::string_view command, const CsvForm& form, std::string_view pair, std::string_view what,
                     std::vector<std::pair<std::size_t, std::string>>& into, std::vector<bool>& given)
{
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return std::string(1, '"').append(pair).append("\" is not FIELD=").append(what);
    const std::string_view field = pair.substr(0, equals);
    const auto at = std::find(form.fields.begin(), form.fields.end(), field);
    if (at == form.fields.end())
        return std::string(field) + " is not a field of " + std::string(command) + ": " + FieldList(form);
    const auto index = static_cast<std::size_t>(at - form.fields.begin());
    if (given[index])
        return std::string(field) + " is given twice";
    given[index] = true;
    // Only the first = splits the pair, so "method=a=b" gives the text "a=b".
    into.emplace_back(index, std::string(pair.substr(equals + 1)));
    return "";
}

} // namespace

std::variant<CsvLayout, std::string> ReadCsvLayout(std::string_view command, const CsvForm& form,
                                                   const std::vector<std::string>& maps,
                                                   const std::vector<std::string>& sets)
{
    CsvLayout layout;
    std::vector<bool> given(form.fields.size(), false);
    for (const std::string& map : maps) {
        std::string_view rest = map;
        for (;;) {
            const std::size_t comma = rest.find(',');
            // Without a comma this is all that is left. A trailing comma leaves an empty pair,
            // which ReadPair refuses because it has no =.
            const std::string_view pair = rest.substr(0, comma);
            if (std::string problem = ReadPair(command, form, pair, "COLUMN", layout.columns, given); !problem.empty())
                return problem;
            // ReadPair has just appended this pair, so back() is its entry. An empty column name
            // is refused here, while an empty --set value is accepted.
            if (layout.columns.back().second.empty())
                return std::string("the column of ").append(form.fields[layout.columns.back().first]).append(" has no name");
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    for (const std::string& set : sets) {
        if (std::string problem = ReadPair(command, form, set, "VALUE", layout.constants, given); !problem.empty())
            return problem;
    }
    return layout;
}

std::vector<std::size_t> CsvLayoutCells(const CsvForm& form, const CsvLayout& layout)
{
    const auto [first, count] = NumberedFields(form.fields);
    std::size_t named = 0; // the last numbered field the layout gives, counted from 1
    const auto note = [&, first = first, count = count](std::size_t field) {
        if (count > 0 && field >= first && field < first + count)
            named = std::max(named, field - first + 1);
    };
    for (const auto& column : layout.columns)
        note(column.first);
    for (const auto& constant : layout.constants)
        note(constant.first);

    // CsvRow's cells: the members' columns but the error column, in order, then it.
    std::vector<std::size_t> cells;
    std::size_t cell = 0;
    for (const CsvMember& member : form.members) {
        // The columns need a run of the same length as the fields', but their stem may differ:
        // probability_1 ... _30 goes with odds_1 ... _30.
        const bool trimmed = count > 0 && member.columns.size() == count && Numbered(member.columns, 0, count);
        for (std::size_t i = 0; i < member.columns.size(); ++i) {
            // CsvRow gives the error columns one shared cell at the end, so they take no number
            // here.
            if (member.columns[i] == kCsvErrorColumn)
                continue;
            if (!trimmed || i < named)
                cells.push_back(cell);
            // Counted for a dropped column too, since the indices are those of the full row.
            ++cell;
        }
    }
    // By now `cell` is the number of columns other than the error column, which is the error
    // cell's index.
    cells.push_back(cell);
    return cells;
}

} // namespace kestrane::cli
