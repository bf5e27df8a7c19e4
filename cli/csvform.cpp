#include "cli/csvform.h"

namespace kestrane::cli {

CsvMember CsvOne(std::string_view key)
{
    return {key, {std::string(key)}, {}};
}

CsvMember CsvList(std::string_view key, std::vector<std::string> columns)
{
    return {key, std::move(columns), {}};
}

std::vector<std::string> CsvNumbered(std::string_view stem, std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= count; ++i)
        names.push_back(std::string(stem) + "_" + std::to_string(i));
    return names;
}

std::vector<std::string> CsvNames(std::vector<std::string> leading, std::string_view stem, std::size_t count)
{
    for (std::string& name : CsvNumbered(stem, count))
        leading.push_back(std::move(name));
    return leading;
}

std::vector<CsvMember> CsvOddsRead(std::size_t count)
{
    return {CsvList("warnings", CsvNumbered("warning", count)), CsvList("emptied", CsvNumbered("emptied", count))};
}

CsvMember CsvWrites(std::string_view key, const std::vector<CsvFieldColumn>& columns)
{
    CsvMember member{key, {}, {}};
    for (const CsvFieldColumn& column : columns) {
        member.columns.push_back(column.column);
        member.fields.push_back(column.field);
    }
    return member;
}

CsvMember CsvTable(std::string_view key, const std::vector<std::string>& rows,
                   const std::vector<std::string>& columns)
{
    CsvMember member{key, {}, {}};
    for (const std::string& row : rows) {
        for (const std::string& column : columns)
            member.columns.push_back(row + "_" + column);
    }
    return member;
}

std::vector<std::string> CsvColumns(const CsvForm& form)
{
    std::vector<std::string> names;
    ForEachCsvColumn(form, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

} // namespace kestrane::cli
