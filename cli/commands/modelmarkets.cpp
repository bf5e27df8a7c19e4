// model markets and model from-odds: every market of a match from its two
// expected goals (and rho), or from a book's 1X2 prices (and a totals line).

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/modelout.h"
#include "cli/report.h"
#include "cli/result.h"

#include "odds/entry.h"
#include "odds/football/fromodds.h"
#include "odds/football/markets.h"
#include "odds/numtext.h"
#include "odds/parse.h"

#include <optional>
#include <string>

namespace kestrane::cli {
namespace {

using football::FromOddsInput;
using football::FromOddsResult;
using football::Markets;

// Reads a number with the user's decimal separator; the name is used only to say which figure
// failed. It tests form and not range, so "-1" passes as a number and is left to the engine to
// judge.
double ReadFigure(const std::string& text, std::string_view name, char separator)
{
    const Result<double> value = ParseDecimal(text, separator);
    if (!value)
        throw InputException(name, text, "is not a number");
    return *value;
}

// Gives the engine's value, or throws its message as an InputException, so a failed calculation
// reaches the user like a mistyped field.
template <class T>
T Checked(Result<T> result)
{
    if (!result.ok())
        throw InputException(std::move(result).error().message);
    return std::move(*result);
}

// markets fields: home's and away's expected goals, rho.
enum MarketsField { kHomeGoals, kAwayGoals, kRho };

// The engine's input, read in field order.
//   {"1.5", "1.2", "-0.1"} -> {1.5, 1.2, -0.1}   {"x", ...} -> an Input error naming home expected goals
football::GridInput GridInputOf(const Fields& fields, char separator)
{
    // Braces are evaluated left to right, so when several fields are bad the first one is named.
    return {ReadFigure(fields[kHomeGoals], "home expected goals", separator),
            ReadFigure(fields[kAwayGoals], "away expected goals", separator),
            ReadFigure(fields[kRho], "rho", separator)};
}

// Shared by both commands' results. The three names must match the leading columns in MarketsSheet
// and FromOddsSheet.
void GoalsValues(ResultWriter& out, const football::GridInput& in)
{
    out.Value("home_goals", in.home_goals).Value("away_goals", in.away_goals).Value("rho", in.rho);
}

// Hands the writer the markets in two spellings, JSON text and flat values, both made from the
// same Markets, so the two commands write them alike.
void MarketsMembers(ResultWriter& out, const Markets& m)
{
    out.Spelt([&m](std::string& json) { AppendMarketsJson(json, m); },
              [&m](ResultWriter& flat) { WriteMarketsValues(flat, m); });
}

void MarketsPlain(const football::GridInput& input, char separator, Report& report)
{
    ShowMarkets(Checked(football::MarketsFor(input)), separator, report);
}

// Serves as both the result and the values form of model markets.
void MarketsResult(const football::GridInput& input, char, ResultWriter& out)
{
    const Markets m = Checked(football::MarketsFor(input));
    // The goals are taken from the computed grid and not from the input, so they are the ones the
    // markets go with.
    GoalsValues(out, {m.grid.home_goals, m.grid.away_goals, m.grid.rho});
    MarketsMembers(out, m);
}

// Joins two lists of columns, leading ones first. Both are taken by value, so the caller's lists
// are not changed unless moved in.
std::vector<CsvMember> WithGoals(std::vector<CsvMember> leading, std::vector<CsvMember> members)
{
    leading.insert(leading.end(), members.begin(), members.end());
    return leading;
}

// The first list names the input fields in MarketsField order; the second describes what
// MarketsResult writes, goals before markets. A member added to the one has to be added to the
// other.
CsvForm MarketsSheet()
{
    return {{"home_goals", "away_goals", "rho"},
            WithGoals({CsvOne("home_goals"), CsvOne("away_goals"), CsvOne("rho")}, MarketsCsvMembers())};
}

// from-odds fields: the three prices, the method, the totals line and its two prices, rho.
enum FromOddsField { kHome, kDraw, kAway, kMethod, kLine, kOver, kUnder, kFixedRho };

// Reads the fields in order and throws at the first that fails, naming it. The totals are optional
// as a group; the three match prices, the method and rho are read in every case.
FromOddsInput FromOddsInputOf(const Fields& fields, char separator)
{
    FromOddsInput in;
    in.home = ValueOrThrow(ReadPrice(fields[kHome], "the home price", separator));
    in.draw = ValueOrThrow(ReadPrice(fields[kDraw], "the draw price", separator));
    in.away = ValueOrThrow(ReadPrice(fields[kAway], "the away price", separator));
    const std::optional<MarginMethod> method = MarginMethodNamed(fields[kMethod]);
    if (!method)
        throw InputException("the method", fields[kMethod], "is not one of " + std::string(MarginMethodNames()));
    in.method = *method;
    // One filled field is enough to ask for totals. A line given without its prices then goes to
    // the readers below instead of being silently dropped; with the three empty, in.total stays
    // unset.
    if (!fields[kLine].empty() || !fields[kOver].empty() || !fields[kUnder].empty()) {
        football::TotalsPrices total;
        total.line_quarters = Checked(football::ReadLineQuarters(fields[kLine], "the totals line"));
        total.over = ValueOrThrow(ReadPrice(fields[kOver], "the over price", separator));
        total.under = ValueOrThrow(ReadPrice(fields[kUnder], "the under price", separator));
        in.total = total;
    }
    // Rho is read even when a totals line is given and rho is solved for, so a text that is no
    // number is refused there too.
    in.rho = ReadFigure(fields[kFixedRho], "rho", separator);
    return in;
}

struct Inferred {
    FromOddsResult goals;
    Markets markets;
};

// Two steps in a fixed order: solve for the goals and rho that fit the prices, then work out the
// markets from those solved figures. The rho passed on is the solver's result, not the one typed.
// Either step's failure throws, before the callers have written anything.
Inferred Infer(const FromOddsInput& input)
{
    Inferred inferred;
    inferred.goals = Checked(football::ExpectedGoalsFromOdds(input));
    inferred.markets =
        Checked(football::MarketsFor({inferred.goals.home_goals, inferred.goals.away_goals, inferred.goals.rho}));
    return inferred;
}

// Shows the solved goals, the fair book they were fitted to and how far the grid misses it, then
// the markets.
void FromOddsPlain(const FromOddsInput& input, char separator, Report& report)
{
    const Inferred in = Infer(input);
    const FromOddsResult& g = in.goals;
    report.Line("Home expected goals = " + GeneralText(g.home_goals, separator));
    report.Line("Away expected goals = " + GeneralText(g.away_goals, separator));
    report.Line("Rho = " + GeneralText(g.rho, separator));
    // target_over is optional, so it is tested before it is read, and the line ends after the away
    // figure when it is absent.
    report.Line("Fair book: home " + GeneralText(g.target_home, separator) + ", draw " +
                GeneralText(g.target_draw, separator) + ", away " + GeneralText(g.target_away, separator) +
                (g.target_over ? ", over " + GeneralText(*g.target_over, separator) : std::string()));
    report.Line("Largest miss of the grid = " + GeneralText(g.largest_miss, separator));
    ShowMarkets(in.markets, separator, report);
}

// Serves as both the result and the values form. The target and model figures stand side by side
// so a reader can compare them; the two over figures are passed on as they are, without the test
// the plain form makes.
void FromOddsResultMembers(const FromOddsInput& input, char, ResultWriter& out)
{
    const Inferred in = Infer(input);
    const FromOddsResult& g = in.goals;
    GoalsValues(out, {g.home_goals, g.away_goals, g.rho});
    out.Value("target_home", g.target_home)
        .Value("target_draw", g.target_draw)
        .Value("target_away", g.target_away)
        .Value("target_over", g.target_over)
        .Value("model_home", g.model_home)
        .Value("model_draw", g.model_draw)
        .Value("model_away", g.model_away)
        .Value("model_over", g.model_over)
        .Value("largest_miss", g.largest_miss)
        .Value("iterations", g.iterations);
    MarketsMembers(out, in.markets);
}

// The first list follows FromOddsField, with the line's column called total. The second must keep
// the names and order of FromOddsResultMembers: three goals figures, ten about the fit, then the
// markets.
CsvForm FromOddsSheet()
{
    std::vector<CsvMember> leading{CsvOne("home_goals"), CsvOne("away_goals"), CsvOne("rho")};
    for (std::string_view key : {"target_home", "target_draw", "target_away", "target_over", "model_home",
                                 "model_draw", "model_away", "model_over", "largest_miss", "iterations"})
        leading.push_back(CsvOne(key));
    // The leading list is moved in, so it must not be used after this.
    return {{"home", "draw", "away", "method", "total", "over", "under", "rho"},
            WithGoals(std::move(leading), MarketsCsvMembers())};
}

// The check behind --method: empty text for a known name, else the end of a message listing the
// names. FromOddsInputOf asks the same lookup, so both accept the same methods.
std::string UnknownMethod(const std::string& text)
{
    return MarginMethodNamed(text) ? std::string() : "not one of " + std::string(MarginMethodNames());
}

} // namespace

// The two positional texts fill kHomeGoals and kAwayGoals, and rho starts at "0". The start texts
// follow MarketsField order. One sheet form serves both CSV outputs, because both are written by
// MarketsResult.
const Command& MarketsCommand()
{
    static const Command command{
        .name = "markets",
        .summary = "Every market of a match from its two expected goals and rho (Dixon-Coles)",
        .start_texts = {"", "", "0"},
        .arguments =
            {
                .positional = Positional::kOneRun,
                .name = "GOALS",
                .help = "home's and away's expected goals",
                .first = kHomeGoals,
                .most = 2,
                .all_required = true,
                .options = {{.flag = "--rho", .field = kRho, .help = "the Dixon-Coles dependence of low scores",
                             .show_default = true}},
            },
        .plain = Bound<GridInputOf, MarketsPlain, Report>,
        .result = Bound<GridInputOf, MarketsResult, ResultWriter>,
        .csv = MarketsSheet(),
        .values = Bound<GridInputOf, MarketsResult, ResultWriter>,
        .values_csv = MarketsSheet(),
    };
    return command;
}

// The eight start texts follow FromOddsField order, with "basic" as the method and the totals
// empty. --total takes three texts starting at kLine, so kLine, kOver and kUnder must stay next to
// each other in that order.
const Command& FromOddsCommand()
{
    static const Command command{
        .name = "from-odds",
        .summary = "Expected goals (and rho) from a book's home, draw and away prices, then every market",
        .start_texts = {"", "", "", "basic", "", "", "", "0"},
        .arguments =
            {
                .positional = Positional::kOneRun,
                .name = "ODDS",
                .help = "the home, draw and away prices in any notation",
                .first = kHome,
                .most = 3,
                .all_required = true,
                .options =
                    {
                        {.flag = "--method",
                         .field = kMethod,
                         .help = "how the margin is taken out: " + std::string(MarginMethodNames()),
                         .show_default = true,
                         .check = UnknownMethod,
                         .check_name = "M"},
                        {.flag = "--total",
                         .field = kLine,
                         .help = "a totals line and its over and under prices: rho is solved for too",
                         .check_name = "LINE OVER UNDER",
                         .count = 3},
                        {.flag = "--rho", .field = kFixedRho, .help = "rho, held fixed without --total",
                         .show_default = true},
                    },
            },
        .plain = Bound<FromOddsInputOf, FromOddsPlain, Report>,
        .result = Bound<FromOddsInputOf, FromOddsResultMembers, ResultWriter>,
        .csv = FromOddsSheet(),
        .values = Bound<FromOddsInputOf, FromOddsResultMembers, ResultWriter>,
        .values_csv = FromOddsSheet(),
    };
    return command;
}

} // namespace kestrane::cli
