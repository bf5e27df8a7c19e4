/*
 * Writes one match's markets in three forms: JSON members, flat values with their CSV column
 * names, and plain lines. The yes/no markets come from one table that every form walks, so they
 * share keys, captions and order; margins, totals, handicaps and scores each have their own loops.
 * The CSV form is split in two: WriteMarketsValues gives the figures and MarketsCsvMembers the
 * names, matched within a group by position alone, so a change to one needs the same change in the
 * other. Nothing is kept between calls but a table of line keys that is built once and then only
 * read.
 */
#include "cli/modelout.h"

#include "cli/exacttext.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/shortest.h"

#include "odds/cents.h"
#include "odds/numtext.h"

#include <array>
#include <cmath>

namespace kestrane::cli {
namespace {

using football::LineOdds;
using football::Markets;
using football::Price;
using football::TotalLine;

// The yes/no markets in the order every form writes them.
struct Named {
    // The key serves both as the JSON member and as the CSV name; the caption is for the plain
    // lines only.
    std::string_view key;
    std::string_view caption;
    // A pointer to member rather than to a value, so that one constant table serves any match:
    // m.*named.price picks the price out of the Markets at hand.
    const Price Markets::*price;
};
// The row order is the output order. The count has to follow the rows: with fewer than 16 the
// remaining entries would hold a null member pointer, which the loops would then follow.
constexpr std::array<Named, 16> kPrices = {{
    {"home", "Home", &Markets::home},
    {"draw", "Draw", &Markets::draw},
    {"away", "Away", &Markets::away},
    {"home_or_draw", "Home or Draw", &Markets::home_or_draw},
    {"home_or_away", "Home or Away", &Markets::home_or_away},
    {"draw_or_away", "Draw or Away", &Markets::draw_or_away},
    {"draw_no_bet_home", "Draw No Bet Home", &Markets::draw_no_bet_home},
    {"draw_no_bet_away", "Draw No Bet Away", &Markets::draw_no_bet_away},
    {"btts_yes", "Both Teams to Score Yes", &Markets::btts_yes},
    {"btts_no", "Both Teams to Score No", &Markets::btts_no},
    {"home_clean_sheet", "Home Clean Sheet", &Markets::home_clean_sheet},
    {"away_clean_sheet", "Away Clean Sheet", &Markets::away_clean_sheet},
    {"home_win_to_nil", "Home Win to Nil", &Markets::home_win_to_nil},
    {"away_win_to_nil", "Away Win to Nil", &Markets::away_win_to_nil},
    {"odd_total", "Odd Total", &Markets::odd_total},
    {"even_total", "Even Total", &Markets::even_total},
}};

// The sign picks the side, positive for home, and the figure is written without it: -4 with
// or_more gives "away_4_or_more", 2 without gives "home_2". The CSV names are built from this too,
// so a new spelling changes both forms.
std::string MarginKey(const football::MarginPrice& m)
{
    // A draw has no side and no width, so or_more is not looked at here.
    if (m.margin == 0)
        return "draw";
    std::string key = (m.margin > 0 ? "home_" : "away_") + std::to_string(std::abs(m.margin));
    return m.or_more ? key + "_or_more" : key;
}

// Splits the cases as MarginKey does, for the plain lines: -4 with or_more gives "Away by 4 or
// more".
std::string MarginCaption(const football::MarginPrice& m)
{
    if (m.margin == 0)
        return "Draw";
    return std::string(m.margin > 0 ? "Home by " : "Away by ") + std::to_string(std::abs(m.margin)) +
           (m.or_more ? " or more" : "");
}

// The keys of the lines priced, made once: -10 to +10 goals in quarters.
constexpr int kMostKeyQuarters = 40;
// The line must lie within -40 to 40 quarters, as the index is not checked. The view stays good
// for the rest of the run, since the table is never changed once made.
std::string_view LineKey(int quarters)
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int q = -kMostKeyQuarters; q <= kMostKeyQuarters; ++q)
            made.push_back(LineText(q));
        return made;
    }();
    // Shifts the lowest line to index 0: 10 quarters is index 50, "2.5", and 40 is index 80, the
    // last.
    return keys[static_cast<std::size_t>(quarters + kMostKeyQuarters)];
}

// The key goes in unescaped, so it must hold no quote, backslash or control character.
void Key(std::string& out, std::string_view key)
{
    out += '"';
    out += key;
    out += "\":";
}

void PriceJson(std::string& out, const Price& p)
{
    // Fair odds that are not finite come out as null, so both members are present whatever the
    // price.
    out += "{\"probability\":";
    AppendJsonNumber(out, p.probability);
    out += ",\"fair_odds\":";
    AppendJsonNumber(out, p.fair_odds);
    out += '}';
}

// The five outcomes of `odds` after the two prices.
void LineJson(std::string& out, std::string_view first, double first_odds, std::string_view second,
              double second_odds, const LineOdds& odds)
{
    out += "{\"";
    out += first;
    out += "\":";
    AppendJsonNumber(out, first_odds);
    out += ",\"";
    out += second;
    out += "\":";
    AppendJsonNumber(out, second_odds);
    // Each label brings its own comma, quotes and colon. The leading comma is right even for the
    // first, because the two prices have been written before it.
    const std::array<std::pair<std::string_view, double>, 5> five = {{{",\"won\":", odds.won},
                                                                      {",\"half_won\":", odds.half_won},
                                                                      {",\"push\":", odds.push},
                                                                      {",\"half_lost\":", odds.half_lost},
                                                                      {",\"lost\":", odds.lost}}};
    for (const auto& [key, value] : five) {
        out += key;
        AppendJsonNumber(out, value);
    }
    out += '}';
}

void TotalsJson(std::string& out, std::string_view key, const std::vector<TotalLine>& lines)
{
    // Starts with a comma, so another member must already stand before it in the same object.
    out += ",\"";
    out += key;
    out += "\":{";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += ',';
        Key(out, LineKey(lines[i].over.line_quarters));
        // The outcomes passed are those of the over side, matching the price named first.
        LineJson(out, "over", lines[i].over.fair_odds, "under", lines[i].under.fair_odds, lines[i].over);
    }
    out += '}';
}

// Seven figures a line: the two prices, then the first side's five outcomes.
void AppendLine(std::vector<double>& v, double first_odds, double second_odds, const LineOdds& odds)
{
    // Infinite odds become NaN, so a price that does not exist has one form in the values. The
    // five outcomes are passed on as they are.
    const auto finite = [](double x) { return std::isfinite(x) ? x : NAN; };
    v.insert(v.end(), {finite(first_odds), finite(second_odds), odds.won, odds.half_won, odds.push, odds.half_lost,
                       odds.lost});
}

// Seven names a line, in the order in which AppendLine pushes its figures. Both ends are included
// and the step must be above zero: stem "total_" at 10 quarters gives "total_2.5_over",
// "total_2.5_under", "total_2.5_won" and so on.
std::vector<std::string> LineColumns(std::string_view stem, std::string_view first, std::string_view second,
                                     int from, int to, int step)
{
    std::vector<std::string> columns;
    for (int q = from; q <= to; q += step) {
        const std::string line = std::string(stem) + LineText(q);
        for (std::string_view part : {first, second, std::string_view("won"), std::string_view("half_won"),
                                      std::string_view("push"), std::string_view("half_lost"), std::string_view("lost")})
            columns.push_back(line + "_" + std::string(part));
    }
    return columns;
}

std::string PercentText(double p, char separator) { return TwoDecimalText(p * 100, separator) + " %"; }

std::string OddsText(double odds, char separator)
{
    return std::isfinite(odds) ? TwoDecimalText(odds, separator) : std::string("none");
}

std::string FiveText(const LineOdds& odds, char separator)
{
    return "won " + PercentText(odds.won, separator) + ", half won " + PercentText(odds.half_won, separator) +
           ", push " + PercentText(odds.push, separator) + ", half lost " + PercentText(odds.half_lost, separator) +
           ", lost " + PercentText(odds.lost, separator);
}

} // namespace

std::string LineText(int quarters)
{
    // The sign is written apart, because dividing -3 by 4 gives 0 and would lose it. With the
    // absolute value, -3 becomes "-", "0" and ".75", and the remainder stays a valid index from 0
    // to 3.
    std::string text = quarters < 0 ? "-" : "";
    const int q = std::abs(quarters);
    text += std::to_string(q / 4);
    static constexpr std::array<std::string_view, 4> kFraction = {"", ".25", ".5", ".75"};
    text += kFraction[static_cast<std::size_t>(q % 4)];
    return text;
}

void AppendJsonNumber(std::string& out, double value)
{
    // Below 1e-4 a text takes an exponent, which ExactText spells through the
    // standard library's precision printer at three times the cost of its
    // shortest text; most of a grid's scores are that small.
    if (!std::isfinite(value) || (value != 0 && std::fabs(value) < 1e-4)) {
        // Zero is kept out of this branch although it is below the limit, and small negative
        // values are let in by the absolute value.
        AppendShortest(out, value, '.');
        return;
    }
    // Written beside, then appended: growing the text by the room first would fill it with zeros each time.
    char text[kExactTextRoom];
    // WriteExactText returns the end of what it wrote, so the length comes from the pointers and
    // no terminating zero is relied on.
    out.append(text, static_cast<std::size_t>(WriteExactText(value, text) - text));
}

// Appends to what `out` already holds, with no comma in front: the caller supplies the braces and
// any comma before the first member.
void AppendMarketsJson(std::string& out, const Markets& m)
{
    // Room for the lines' figures, and each score's, at their widest.
    out.reserve(out.size() + 16384 + static_cast<std::size_t>(m.grid.size * m.grid.size) * 25);
    bool first = true;
    for (const Named& named : kPrices) {
        if (!first)
            out += ',';
        first = false;
        Key(out, named.key);
        PriceJson(out, m.*named.price);
    }
    out += ",\"margins\":{";
    for (std::size_t i = 0; i < m.margins.size(); ++i) {
        if (i > 0)
            out += ',';
        Key(out, MarginKey(m.margins[i]));
        PriceJson(out, m.margins[i].price);
    }
    out += '}';
    TotalsJson(out, "totals", m.totals);
    out += ",\"asian\":{";
    for (std::size_t i = 0; i < m.asian.size(); ++i) {
        if (i > 0)
            out += ',';
        // Keyed by the home side's line alone: a home line of -3 quarters stands under "-0.75",
        // with the away price inside it.
        Key(out, LineKey(m.asian[i].home.line_quarters));
        LineJson(out, "home", m.asian[i].home.fair_odds, "away", m.asian[i].away.fair_odds, m.asian[i].home);
    }
    out += '}';
    TotalsJson(out, "home_totals", m.home_totals);
    TotalsJson(out, "away_totals", m.away_totals);
    out += ",\"grid_size\":";
    out += std::to_string(m.grid.size);
    out += ",\"left_out\":";
    AppendJsonNumber(out, m.grid.left_out);
    // The whole grid is written here, whatever its size, while the CSV values and the plain rows
    // stop at kCsvMostGoals.
    out += ",\"scores\":[";
    for (int i = 0; i < m.grid.size; ++i) {
        out += i > 0 ? ",[" : "[";
        for (int j = 0; j < m.grid.size; ++j) {
            if (j > 0)
                out += ',';
            AppendJsonNumber(out, m.grid.at(i, j));
        }
        out += ']';
    }
    out += ']';
}

void WriteMarketsValues(ResultWriter& out, const Markets& m)
{
    // One buffer serves all the groups. Each must assign or clear it before filling, or the
    // figures of the group before would lead its own.
    std::vector<double> v;
    for (const Named& named : kPrices) {
        const Price& p = m.*named.price;
        v.assign({p.probability, p.fair_odds});
        out.Values(named.key, v);
    }
    v.clear();
    for (const football::MarginPrice& margin : m.margins)
        v.insert(v.end(), {margin.price.probability, margin.price.fair_odds});
    out.Values("margins", v);
    const auto totals = [&](std::string_view key, const std::vector<TotalLine>& lines) {
        v.clear();
        for (const TotalLine& line : lines)
            AppendLine(v, line.over.fair_odds, line.under.fair_odds, line.over);
        out.Values(key, v);
    };
    totals("totals", m.totals);
    v.clear();
    for (const football::AsianLine& line : m.asian)
        AppendLine(v, line.home.fair_odds, line.away.fair_odds, line.home);
    out.Values("asian", v);
    totals("home_totals", m.home_totals);
    totals("away_totals", m.away_totals);
    out.Value("grid_size", m.grid.size);
    out.Value("left_out", m.grid.left_out);
    v.clear();
    // Always 100 figures, home goals outermost, to fit the fixed columns. A score beyond the grid
    // counts as 0, and the size is tested before the grid is read: with size 8, the place of 8-0
    // gets 0.
    for (int i = 0; i <= kCsvMostGoals; ++i)
        for (int j = 0; j <= kCsvMostGoals; ++j)
            v.push_back(i < m.grid.size && j < m.grid.size ? m.grid.at(i, j) : 0);
    out.Values("scores", v);
}

// Needs no match: the names come from the constants of the football code alone. The vectors in
// Markets must therefore hold the same lines in the same order, or figures would land under the
// wrong names.
std::vector<CsvMember> MarketsCsvMembers()
{
    std::vector<CsvMember> members;
    for (const Named& named : kPrices)
        members.push_back(CsvList(named.key, {std::string(named.key), std::string(named.key) + "_odds"}));
    std::vector<std::string> margins;
    for (int d = -football::kWidestMargin; d <= football::kWidestMargin; ++d) {
        // Only the two outermost margins are open-ended. With a widest margin of 4 the nine
        // margins run from "away_4_or_more" through "draw" to "home_4_or_more", two columns each.
        // The empty price is a filler that MarginKey does not read.
        const std::string key = MarginKey({d, d == -football::kWidestMargin || d == football::kWidestMargin, {}});
        margins.insert(margins.end(), {"margin_" + key, "margin_" + key + "_odds"});
    }
    members.push_back(CsvList("margins", margins));
    members.push_back(CsvList("totals", LineColumns("total_", "over", "under", football::kFirstTotalQuarters,
                                                    football::kLastTotalQuarters, 1)));
    members.push_back(CsvList("asian", LineColumns("ah_", "home", "away", football::kFirstAsianQuarters,
                                                   football::kLastAsianQuarters, 1)));
    // A step of 4 quarters puts the team totals a whole goal apart, where the match totals and
    // handicaps name every quarter line.
    members.push_back(CsvList("home_totals", LineColumns("home_total_", "over", "under",
                                                         football::kFirstTeamTotalQuarters,
                                                         football::kLastTeamTotalQuarters, 4)));
    members.push_back(CsvList("away_totals", LineColumns("away_total_", "over", "under",
                                                         football::kFirstTeamTotalQuarters,
                                                         football::kLastTeamTotalQuarters, 4)));
    members.push_back(CsvOne("grid_size"));
    members.push_back(CsvOne("left_out"));
    std::vector<std::string> scores;
    // The same nesting as the values: score_2_1 is at position 21.
    for (int i = 0; i <= kCsvMostGoals; ++i)
        for (int j = 0; j <= kCsvMostGoals; ++j)
            scores.push_back("score_" + std::to_string(i) + "_" + std::to_string(j));
    members.push_back(CsvList("scores", scores));
    return members;
}

// Lines are spelt with LineText rather than LineKey, so the range of the key table does not bind
// here.
void ShowMarkets(const Markets& m, char separator, Report& report)
{
    for (const Named& named : kPrices) {
        const Price& p = m.*named.price;
        report.Line(std::string(named.caption) + " = " + PercentText(p.probability, separator) + ", fair odds " +
                    OddsText(p.fair_odds, separator));
    }
    for (const football::MarginPrice& margin : m.margins)
        report.Line("Margin " + MarginCaption(margin) + " = " + PercentText(margin.price.probability, separator) +
                    ", fair odds " + OddsText(margin.price.fair_odds, separator));
    const auto totals = [&](std::string_view what, const std::vector<TotalLine>& lines) {
        for (const TotalLine& line : lines)
            report.Line(std::string(what) + " " + LineText(line.over.line_quarters) + ": over " +
                        OddsText(line.over.fair_odds, separator) + ", under " +
                        OddsText(line.under.fair_odds, separator) + " (over " + FiveText(line.over, separator) + ")");
    };
    totals("Total", m.totals);
    for (const football::AsianLine& line : m.asian)
        report.Line("Asian handicap " + LineText(line.home.line_quarters) + ": home " +
                    OddsText(line.home.fair_odds, separator) + ", away " + OddsText(line.away.fair_odds, separator) +
                    " (home " + FiveText(line.home, separator) + ")");
    totals("Home total", m.home_totals);
    totals("Away total", m.away_totals);
    report.Line("Scores 0 to " + std::to_string(m.grid.size - 1) + " a side, " +
                GeneralText(m.grid.left_out, separator) + " of the Poisson mass left out");
    // Rows and columns stop at the grid's edge or at kCsvMostGoals, whichever comes first, though
    // the line above names the grid's full range. With size 11 that line says 0 to 10 and the rows
    // end at 9.
    for (int i = 0; i < m.grid.size && i <= kCsvMostGoals; ++i) {
        std::string row = "Home ";
        row.append(std::to_string(i)).push_back(':');
        for (int j = 0; j < m.grid.size && j <= kCsvMostGoals; ++j)
            row.append(" ").append(TwoDecimalText(m.grid.at(i, j) * 100, separator));
        report.Line(row + " (% by away goals 0 to " + std::to_string(std::min(m.grid.size - 1, kCsvMostGoals)) + ")");
    }
}

} // namespace kestrane::cli
