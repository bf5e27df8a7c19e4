// Every worked example through `batch --csv` gives the texts that `batch`
// gives as JSON: each member in the columns its command declares, a null as an
// empty cell, a carriage return as a line feed.

#include "tests/cli/run_calc.h"
#include "tests/cli/worked_examples.h"

#include "cli/commands/commands.h"
#include "cli/csvrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

using Row = std::vector<std::string>;

// The rows of a CSV text as a spreadsheet reads it (quotes, doubled quotes,
// line breaks inside quotes, LF line ends).
std::vector<Row> ReadSheet(const std::string& text)
{
    std::vector<Row> rows;
    Row row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            row.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            row.emplace_back();
        } else if (!quoted && c == '\n') {
            rows.push_back(row);
            row.assign(1, "");
        } else {
            row.back() += c;
        }
    }
    return rows;
}

std::string Cell(const Json& value, const std::string& line, const std::string& key)
{
    if (value.is_null())
        return "";
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        std::replace(text.begin(), text.end(), '\r', '\n');
        return text;
    }
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    // A fraction as the JSON line spells it.
    const std::string member = "\"" + key + "\":";
    const std::size_t start = line.find(member) + member.size();
    return line.substr(start, line.find_first_of(",}", start) - start);
}

// The cells the JSON object's members fill under the command's declaration.
Row ExpectedCells(const cli::CsvForm& form, const std::string& line)
{
    const std::vector<std::string> columns = cli::CsvColumns(form);
    Row cells(columns.size());
    const auto at = [&](const std::string& column) -> std::string& {
        return cells[std::find(columns.begin(), columns.end(), column) - columns.begin()];
    };
    const Json object = Json::parse(line);
    EXPECT_EQ(object.size(), form.members.size()) << "a member without columns in " << line;
    for (const cli::CsvMember& member : form.members) {
        const std::string key(member.key);
        const Json& value = object.at(key);
        if (!value.is_array()) {
            at(member.columns.at(0)) = Cell(value, line, key);
        } else if (!member.fields.empty()) {
            for (const Json& write : value) {
                const auto field = std::find(member.fields.begin(), member.fields.end(), write[0].get<std::string>());
                at(member.columns.at(field - member.fields.begin())) = Cell(write[1], line, key);
            }
        } else {
            std::size_t next = 0;
            for (const Json& item : value) {
                for (const Json& text : item.is_array() ? item : Json::array({item}))
                    at(member.columns.at(next++)) = Cell(text, line, key);
            }
        }
    }
    return cells;
}

const cli::Command& FindCommand(const std::string& name)
{
    for (const cli::Command* command : cli::AllCommands()) {
        if (command->name == name)
            return *command;
    }
    throw std::invalid_argument("no command " + name);
}

TEST_P(WorkedExample, CsvLikeJsonLines)
{
    const Example& example = GetParam();
    const cli::Command& command = FindCommand(example.command);
    std::string sheet;
    cli::AppendCsvRow(sheet, command.csv.fields, ',');
    cli::AppendCsvRow(sheet, example.fields, ',');
    const CalcRun csv = RunCalc({"--separator", ".", "batch", "--csv", "--delimiter", ",", example.command}, sheet);
    const CalcRun json = RunCalc({"--separator", ".", "batch", example.command}, Json(example.fields).dump() + "\n");
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(csv.status, 0) << csv.out << csv.err;

    const std::vector<Row> rows = ReadSheet(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    EXPECT_EQ(rows[0], cli::CsvColumns(command.csv));
    EXPECT_EQ(rows[1], ExpectedCells(command.csv, json.out.substr(0, json.out.size() - 1)));
}

} // namespace
} // namespace kestrane::test
