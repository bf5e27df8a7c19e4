/*
 * Turns CSV text into teams and matches. ReadResults has libcsv gather the rows into a Rows value
 * through two callbacks, picks the header layout whose five names are present, then checks the
 * data rows one at a time, reading each date with ReadDate. Teams are numbered as they first
 * appear, and matches store those numbers. The first failure ends the read and is returned as an
 * error.
 */
#include "odds/football/results.h"

#include "odds/football/message.h"
#include "odds/inputerror.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <unordered_map>

namespace kestrane::football {
namespace {

// The length test in goals also stops at two digits, so raising this limit alone would change
// nothing.
constexpr int kMostGoals = 99;

// The two headers the reader knows, each as date, home, away, home goals, away goals.
constexpr std::array<std::array<std::string_view, 5>, 2> kHeaders = {{
    {"Date", "home", "visitor", "hgoal", "vgoal"},
    {"Date", "HomeTeam", "AwayTeam", "FTHG", "FTAG"},
}};

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Reads exactly `count` digits from `at`, with no sign or space allowed, and gives nothing if the
// text ends sooner. Two digits at 3 in "08/09/2015" build 0, then 9.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<std::int32_t> DayOf(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // The calendar types accept 30 February without complaint; ok() is what refuses it, along with
    // month 13 or day 0.
    if (!date.ok())
        return std::nullopt;
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

// The rows of the text as libcsv reads them, blank lines skipped.
struct Rows {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;

    static void OnField(void* field, std::size_t size, void* data)
    {
        static_cast<Rows*>(data)->row.emplace_back(static_cast<const char*>(field), size);
    }
    static void OnRowEnd(int, void* data)
    {
        Rows& self = *static_cast<Rows*>(data);
        self.rows.push_back(std::move(self.row));
        // A moved-from vector has no promised contents, so it is cleared before the next row's
        // fields arrive.
        self.row.clear();
    }
};

} // namespace

// A linear search by exact bytes, so unlike a header name, "arsenal" does not find "Arsenal".
int ResultsTable::TeamIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The length and the separators' positions choose the layout before any digit is read. With
// slashes the day comes first: 08/09/2015 is 8 September.
Result<std::int32_t> ReadDate(std::string_view text)
{
    std::optional<std::int32_t> day;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-')
        day = DayOf(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    else if (text.size() == 10 && text[2] == '/' && text[5] == '/')
        day = DayOf(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
    else if (text.size() == 8 && text[2] == '/' && text[5] == '/') {
        const std::optional<int> year = Digits(text, 6, 2);
        day = DayOf(year ? std::optional<int>(2000 + *year) : std::nullopt, Digits(text, 3, 2), Digits(text, 0, 2));
    }
    if (!day)
        return Fail(ErrorKind::Input, "date " + Quoted(text) + " is not a day (dd/mm/yyyy or yyyy-mm-dd)");
    return *day;
}

Result<ResultsTable> ReadResults(std::string_view csv)
{
    // Left in place, the mark would become part of the first column's name, and that name would
    // not match.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF")
        csv.remove_prefix(3);
    Rows read;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return Fail(ErrorKind::Arithmetic, "results: no memory for the reader");
    const std::size_t taken = csv_parse(&parser, csv.data(), csv.size(), Rows::OnField, Rows::OnRowEnd, &read);
    // A short count means strict parsing stopped early. csv_fini delivers a last row that has no
    // newline and reports a quote still open, so it must run before the rows are used.
    const bool finished = taken == csv.size() && csv_fini(&parser, Rows::OnField, Rows::OnRowEnd, &read) == 0;
    csv_free(&parser);
    if (!finished)
        return Fail(ErrorKind::Input, "results row " + std::to_string(read.rows.size() + 1) +
                                          ": a quote inside an unquoted field, text after a closing quote, "
                                          "or a quote never closed");

    const std::string wanted = "results: no columns Date,home,visitor,hgoal,vgoal or "
                               "Date,HomeTeam,AwayTeam,FTHG,FTAG in the header";
    if (read.rows.empty())
        return Fail(ErrorKind::Input, wanted);
    const std::vector<std::string>& header = read.rows.front();
    std::array<std::size_t, 5> column{};
    std::array<std::string_view, 5> names{};
    bool found = false;
    // A layout is taken only when all five names are present, whatever their order. The leftmost
    // column wins if a name is repeated, and places left in `column` by a failed first layout are
    // overwritten when the second matches.
    for (const auto& candidate : kHeaders) {
        found = true;
        for (std::size_t c = 0; c < 5 && found; ++c) {
            found = false;
            for (std::size_t i = 0; i < header.size() && !found; ++i)
                if (SameName(header[i], candidate[c])) {
                    column[c] = i;
                    found = true;
                }
        }
        if (found) {
            names = candidate;
            break;
        }
    }
    if (!found)
        return Fail(ErrorKind::Input, wanted);

    ResultsTable table;
    std::unordered_map<std::string, int> index;
    // The number offered is the current team count, which emplace keeps only for a new name, so an
    // index in the map equals the position in teams. Arsenal gets 0, West Ham 1, and a later
    // Arsenal gets 0 again.
    const auto team = [&](const std::string& name) {
        const auto [at, added] = index.emplace(name, static_cast<int>(table.teams.size()));
        if (added)
            table.teams.push_back(name);
        return at->second;
    };
    for (std::size_t r = 1; r < read.rows.size(); ++r) {
        const std::vector<std::string>& row = read.rows[r];
        // A row of empty fields (a spreadsheet's trailing ",,,,") holds no match.
        if (std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); }))
            continue;
        // Blank lines that libcsv dropped are not counted here, while rows of empty fields are.
        const std::string where = "results row " + std::to_string(r + 1) + ": ";
        // A row shorter than the header reads as empty text in the missing columns, which the
        // checks below then refuse.
        const auto field = [&](std::size_t c) -> std::string_view {
            return column[c] < row.size() ? std::string_view(row[column[c]]) : std::string_view();
        };
        const auto goals = [&](std::size_t c) -> Result<int> {
            const std::string_view text = field(c);
            const std::optional<int> value = text.size() >= 1 && text.size() <= 2 ? Digits(text, 0, text.size())
                                                                                 : std::nullopt;
            if (!value || *value > kMostGoals)
                return Fail(ErrorKind::Input, where + std::string(names[c]) + " " + Quoted(text) +
                                                  " is not a number of goals (a whole number from 0 to 99)");
            return *value;
        };
        Result<std::int32_t> day = ReadDate(field(0));
        if (!day.ok())
            return Fail(ErrorKind::Input, where + day.error().message);
        for (std::size_t c : {std::size_t{1}, std::size_t{2}})
            if (field(c).empty())
                return Fail(ErrorKind::Input, where + std::string(names[c]) + " is empty");
        if (field(1) == field(2))
            return Fail(ErrorKind::Input, where + Quoted(field(1)) + " is both the home and the away team");
        Result<int> home_goals = goals(3);
        if (!home_goals.ok())
            return Fail(std::move(home_goals).error());
        Result<int> away_goals = goals(4);
        if (!away_goals.ok())
            return Fail(std::move(away_goals).error());
        MatchResult match;
        match.day = *day;
        // Separate statements fix the numbering: the home team is entered before the away team.
        match.home = team(std::string(field(1)));
        match.away = team(std::string(field(2)));
        match.home_goals = *home_goals;
        match.away_goals = *away_goals;
        table.matches.push_back(match);
    }
    return table;
}

} // namespace kestrane::football
