// odds: prices and probabilities of the six result markets from two teams'
// records, as the Odds Calculator's grid shows them.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/result.h"
#include <limits>
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/oddscalc/matchodds_core.h"

#include <algorithm>

namespace kestrane::cli {
namespace {

// The two teams' wins, draws and losses as typed: the calculator reads each
// as the window's count field, which turns to "0" at once when emptied, so
// the window never reads an empty count.
//   {"10", "", "5", "6", "6", "8"} -> {"10", "0", "5", "6", "6", "8"}
struct Records {
    std::array<std::string_view, 6> counts;
};

Records Bind(const Fields& fields)
{
    Records records;
    for (std::size_t i = 0; i < records.counts.size(); ++i)
        records.counts[i] = fields[i].empty() ? std::string_view("0") : std::string_view(fields[i]);
    return records;
}

// The grid as an aligned table under the window's headers; market columns are
// right-aligned, and no line ends in blanks.
void ShowGrid(const OddsTable& table, Report& report)
{
    static const std::array<std::string_view, 6> markets{"1", "X", "2", "1X", "X2", "12"};
    static const std::array<std::string_view, 4> rows{"EU Odds", "UK Odds", "US Odds", "Probability (%)"};
    std::size_t caption_width = 0;
    for (const std::string_view row : rows)
        caption_width = std::max(caption_width, row.size());
    std::array<std::size_t, 6> widths{};
    for (std::size_t c = 0; c < markets.size(); ++c) {
        widths[c] = markets[c].size();
        for (const auto& row : table.cells)
            widths[c] = std::max(widths[c], row[c].size());
    }
    const auto line = [&](std::string_view caption, auto cell) {
        std::string text(caption);
        text.resize(caption_width, ' ');
        for (std::size_t c = 0; c < markets.size(); ++c) {
            const std::string_view value = cell(c);
            text.append(2 + widths[c] - value.size(), ' ');
            text += value;
        }
        text.erase(text.find_last_not_of(' ') + 1);
        report.Line(text);
    };
    line("", [&](std::size_t c) { return markets[c]; });
    for (std::size_t r = 0; r < rows.size(); ++r)
        line(rows[r], [&](std::size_t c) { return std::string_view(table.cells[r][c]); });
}

void Plain(const Records& input, char separator, Report& report)
{
    const OddsTable table = CalcOdds(input.counts, separator);
    ShowGrid(table, report);
    if (table.warning)
        report.Message(*table.warning);
}

void Result(const Records& input, char separator, ResultWriter& out)
{
    const OddsTable table = CalcOdds(input.counts, separator);
    out.Table("cells", table.cells).OptionalText("warning", table.warning);
}

// The grid's rows (notations and probability) by its markets: eu_1 .. probability_12.
CsvForm Sheet()
{
    return {
        {"home_wins", "home_draws", "home_losses", "away_wins", "away_draws", "away_losses"},
        {
            CsvTable("cells", {"eu", "uk", "us", "probability"}, {"1", "x", "2", "1x", "x2", "12"}),
            CsvOne("warning"),
        },
    };
}

// The values of the six markets (1, X, 2, 1X, X2, 12): EU odds and
// probabilities as numbers, UK and US odds as the texts the grid shows.
void Values(const Records& input, char separator, ResultWriter& out)
{
    const OddsTable table = CalcOdds(input.counts, separator);
    const auto numbers = [separator](const auto& row) {
        std::vector<double> values;
        for (const std::string& cell : row)
            values.push_back(ShownNumber(cell, separator).value_or(std::numeric_limits<double>::quiet_NaN()));
        return values;
    };
    const auto texts = [](const auto& row) { return std::vector<std::string>(row.begin(), row.end()); };
    out.Values("eu", numbers(table.cells[0]))
        .Texts("uk", texts(table.cells[1]))
        .Texts("us", texts(table.cells[2]))
        .Values("probabilities", numbers(table.cells[3]))
        .OptionalText("warning", table.warning);
}

CsvForm ValuesSheet()
{
    const std::vector<std::string> markets{"1", "x", "2", "1x", "x2", "12"};
    CsvForm sheet{{}, {}};
    for (const char* row : {"eu", "uk", "us", "probabilities"}) {
        std::vector<std::string> columns;
        for (const std::string& market : markets)
            columns.push_back(std::string(row == std::string_view("probabilities") ? "probability" : row) + "_" + market);
        sheet.members.push_back(CsvList(row, columns));
    }
    sheet.members.push_back(CsvOne("warning"));
    return sheet;
}

} // namespace

const Command& OddsCommand()
{
    static const Command command{
        "odds", "Odds Calculator: the six result markets of a match from the two teams' records",
        {"0", "0", "0", "0", "0", "0"},
        {
            .positional = Positional::kOneRun,
            .name = "HW HD HL AW AD AL",
            .help = "home team's wins, draws and losses, then away team's wins, draws and losses",
            .all_required = true,
        },
        Bound<Bind, Plain, Report>, Bound<Bind, Result, ResultWriter>, Sheet(), Bound<Bind, Values, ResultWriter>,
        ValuesSheet(), true,
    };
    return command;
}

} // namespace kestrane::cli
