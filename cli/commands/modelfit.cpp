// model fit and model predict: the Poisson or Dixon-Coles model fitted to a
// results file, written as JSON; and a match between two of its teams, its
// expected goals and every market, from that JSON.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/jsonout.h"
#include "cli/modelout.h"
#include "cli/report.h"
#include "cli/result.h"

#include "odds/football/fit.h"
#include "odds/football/markets.h"
#include "odds/numtext.h"
#include "odds/parse.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrane::cli {
namespace {

using football::FittedModel;

// Unwraps an engine result. A failed one is thrown as an InputException carrying the engine's own
// message, so callers here can chain calls without testing each step; a good one is moved out, not
// copied.
template <class T>
T Checked(Result<T> result)
{
    if (!result.ok())
        throw InputException(std::move(result).error().message);
    return std::move(*result);
}

// Reads the whole file into a string. Binary mode keeps the bytes as they are on disk, so line
// ends reach the parsers untranslated. A file that cannot be opened throws an InputException with
// the path and the system's reason.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputException("cannot read " + Quoted(path) + ": " + std::strerror(errno));
    std::ostringstream text;
    // For an empty file this inserts nothing and sets the fail bit on text, which is not tested:
    // the result is an empty string, left for the parser to judge.
    text << in.rdbuf();
    if (in.bad())
        throw InputException("cannot read " + Quoted(path) + ": " + std::strerror(errno));
    return text.str();
}

// fit fields: the results file, the model, xi, the as-of day, the fewest matches a team.
enum FitField { kResults, kModel, kXi, kAsOf, kFewest };

// The results file's path, and the fit's options read in field order: the
// model as the enum, xi, the as-of day, the fewest matches as a count.
//   {"e0.csv", "poisson", "0.002", "", "3"} -> {"e0.csv", {Poisson, 0.002, none, 3}}
struct FitInput {
    // Only the path is held here. The file is opened later, in Fit, so a bad option is reported
    // before a missing file.
    std::string results;
    football::FitOptions options;
};

// Turns the typed fields into FitInput and throws at the first one that does not read, so with
// both a bad model and a bad xi the message names the model. Ranges are not tested here: a
// negative xi or count that parses goes on to FitModel.
FitInput BindFit(const Fields& fields, char separator)
{
    FitInput input{fields[kResults], {}};
    football::FitOptions& options = input.options;
    const std::optional<football::ModelKind> model = football::ModelKindNamed(fields[kModel]);
    if (!model)
        throw InputException("the model", fields[kModel], "is not poisson or dixon-coles");
    options.model = *model;
    // The separator matters for xi alone; the dates and the whole number below are read without
    // it.
    const Result<double> xi = ParseDecimal(fields[kXi], separator);
    if (!xi)
        throw InputException("xi", fields[kXi], "is not a number");
    options.xi = *xi;
    // An empty field leaves as_of unset, which stands for the last match's day, as the option's
    // help says. Passing the empty text to ReadDate instead would lose that meaning.
    if (!fields[kAsOf].empty())
        options.as_of = Checked(football::ReadDate(fields[kAsOf]));
    const Result<std::int32_t> fewest = ParseInteger(fields[kFewest]);
    if (!fewest)
        throw InputException("the fewest matches", fields[kFewest], "is not a whole number");
    options.fewest_matches = *fewest;
    return input;
}

// Both output forms go through here, so plain text and JSON come from the same two steps: read the
// table, then fit it. A fit that stops without converging can still come back as a value with
// converged false, so callers must look at that flag.
FittedModel Fit(const FitInput& input)
{
    const football::ResultsTable results = Checked(football::ReadResults(FileText(input.results)));
    return Checked(football::FitModel(results, input.options));
}

// Appends one object keyed by team, such as ,"attack":{"A":0.25,"B":-0.25}. The leading comma
// means a member must already stand before it. The values are matched to the teams by index, so
// they need at least as many entries. The key goes in unescaped and must be plain text, while team
// names come from the user's file and go through AppendJsonText.
void TeamObject(std::string& json, std::string_view key, const FittedModel& fit, const std::vector<double>& values)
{
    json += ",\"";
    json += key;
    json += "\":{";
    for (std::size_t t = 0; t < fit.teams.size(); ++t) {
        if (t > 0)
            json += ',';
        AppendJsonText(json, fit.teams[t]);
        json += ':';
        AppendJsonNumber(json, values[t]);
    }
    json += '}';
}

// Serves as both the result and the values form of the command. Spelt gets two spellings of the
// same figures: JSON text with attack and defence as objects by team, and a flat form with
// parallel lists. The JSON keys intercept, home_advantage, rho, attack and defence are the ones
// ReadFit looks up, so renaming one here means renaming it there.
void FitResult(const FitInput& input, char, ResultWriter& out)
{
    const FittedModel fit = Fit(input);
    out.Text("model", football::ModelKindName(fit.model))
        .Value("matches", fit.matches)
        .Value("teams", static_cast<double>(fit.teams.size()));
    // The figures the predictions are made from, in 17 digits: predict reads back the same doubles.
    out.Spelt(
        [&fit](std::string& json) {
            // Rho is written whichever model was fitted, because ReadFit refuses a file without
            // it.
            for (const auto& [key, value] :
                 {std::pair{"log_likelihood", fit.log_likelihood}, std::pair{"intercept", fit.intercept},
                  std::pair{"home_advantage", fit.home_advantage}, std::pair{"rho", fit.rho}}) {
                // The first member takes no comma, the three after it do. The key is a C string,
                // so the string_view makes this compare characters and not pointers; if the list's
                // first entry changes, this name must change too.
                if (key != std::string_view("log_likelihood"))
                    json += ',';
                json += '"';
                json += key;
                json += "\":";
                AppendJsonNumber(json, value);
            }
            // These two must follow the numbers above, since TeamObject starts with a comma.
            TeamObject(json, "attack", fit, fit.attack);
            TeamObject(json, "defence", fit, fit.defence);
        },
        [&fit](ResultWriter& flat) {
            // The three lists share the order of fit.teams: entry 0 of attack and of defence
            // belongs to entry 0 of team_names.
            flat.Value("log_likelihood", fit.log_likelihood)
                .Value("intercept", fit.intercept)
                .Value("home_advantage", fit.home_advantage)
                .Value("rho", fit.rho)
                .Texts("team_names", fit.teams)
                .Values("attack", fit.attack)
                .Values("defence", fit.defence);
        });
    // These three tell how the fit ended. ReadFit does not look for them.
    out.Text("converged", fit.converged ? "yes" : "no")
        .Value("iterations", fit.iterations)
        .Value("largest_gradient", fit.gradient_norm);
}

// The same figures as FitResult for a reader, with the user's decimal separator, one line a team.
// The fit is finished before the first line is reported, so a failure leaves no partial output.
void FitPlain(const FitInput& input, char separator, Report& report)
{
    const FittedModel fit = Fit(input);
    report.Line("Model = " + std::string(football::ModelKindName(fit.model)));
    report.Line("Matches = " + std::to_string(fit.matches));
    report.Line("Teams = " + std::to_string(fit.teams.size()));
    report.Line("Log-likelihood = " + GeneralText(fit.log_likelihood, separator));
    report.Line("Converged = " + std::string(fit.converged ? "yes" : "no") + " (" + std::to_string(fit.iterations) +
                " Newton steps, largest gradient " + GeneralText(fit.gradient_norm, separator) + ")");
    report.Line("Intercept = " + GeneralText(fit.intercept, separator));
    report.Line("Home advantage = " + GeneralText(fit.home_advantage, separator));
    report.Line("Rho = " + GeneralText(fit.rho, separator));
    for (std::size_t t = 0; t < fit.teams.size(); ++t)
        report.Line(fit.teams[t] + ": attack " + GeneralText(fit.attack[t], separator) + ", defence " +
                    GeneralText(fit.defence[t], separator));
    // Not converging is no error here: the figures above are still shown, and the message tells
    // how to take them.
    if (!fit.converged)
        report.Message("The fit did not converge: its figures are the last Newton step's");
}

// predict fields: the fit's JSON file, the home team, the away team.
enum PredictField { kFit, kHomeTeam, kAwayTeam };

// The fit as model fit writes it; a file that is not one says what it lacks.
FittedModel ReadFit(const std::string& path)
{
    // With no callback and exceptions turned off, malformed text gives a discarded value instead
    // of a throw. That is not an object, so broken JSON, an empty file and a valid array all meet
    // the same message below.
    const nlohmann::json json = nlohmann::json::parse(FileText(path), nullptr, false);
    const std::string where = "fit " + Quoted(path);
    if (!json.is_object())
        throw InputException(where + " is not a JSON object (model fit --json writes one)");
    FittedModel fit;
    // Looks up a required top-level number. A missing key, a null or a number in quotes such as
    // "0.25" is refused with the key's name; a whole number is accepted and read as a double.
    const auto number = [&](const char* key) {
        const auto at = json.find(key);
        if (at == json.end() || !at->is_number())
            throw InputException(where + " has no number \"" + key + "\"");
        return at->get<double>();
    };
    fit.intercept = number("intercept");
    fit.home_advantage = number("home_advantage");
    fit.rho = number("rho");
    const auto attack = json.find("attack");
    const auto defence = json.find("defence");
    if (attack == json.end() || !attack->is_object() || defence == json.end() || !defence->is_object())
        throw InputException(where + " has no \"attack\" and \"defence\" objects by team");
    // The teams are taken from attack, and each must have a number under defence too. The library
    // keeps object keys sorted, so {"B":0.2,"A":0.1} gives teams {"A","B"} and attack {0.1,0.2},
    // whatever order the file has.
    for (const auto& [team, value] : attack->items()) {
        const auto against = defence->find(team);
        if (!value.is_number() || against == defence->end() || !against->is_number())
            throw InputException(where + ": team " + Quoted(team) + " lacks a number for its attack or defence");
        // The three vectors grow together, after the checks, so one index means the same team in
        // all of them.
        fit.teams.push_back(team);
        fit.attack.push_back(value.get<double>());
        fit.defence.push_back(against->get<double>());
    }
    // The model, the match count and the convergence figures are not read: they stay as
    // FittedModel starts them.
    return fit;
}

// The goals are kept beside the markets made from them, so the output shows the very figures that
// were used.
struct Predicted {
    football::GridInput goals;
    football::Markets markets;
};

// The fit's file and the two teams, as given.
struct PredictInput {
    std::string fit;
    std::string home_team;
    std::string away_team;
};

//   {"fit.json", "Arsenal", "Chelsea"} -> {"fit.json", "Arsenal", "Chelsea"}
PredictInput BindPredict(const Fields& fields)
{
    return {fields[kFit], fields[kHomeTeam], fields[kAwayTeam]};
}

// Runs the chain for both output forms: the fit from its file, the two teams' goals from the fit,
// the markets from the goals. A failure at any step throws before the callers have written
// anything.
Predicted Predict(const PredictInput& input)
{
    const FittedModel fit = ReadFit(input.fit);
    Predicted p;
    p.goals = Checked(football::PredictMatch(fit, input.home_team, input.away_team));
    p.markets = Checked(football::MarketsFor(p.goals));
    return p;
}

// Serves as both the result and the values form. The goals and rho come from the prediction, while
// the team names are repeated as typed.
void PredictResult(const PredictInput& input, char, ResultWriter& out)
{
    const Predicted p = Predict(input);
    out.Text("home_team", input.home_team)
        .Text("away_team", input.away_team)
        .Value("home_goals", p.goals.home_goals)
        .Value("away_goals", p.goals.away_goals)
        .Value("rho", p.goals.rho);
    out.Spelt([&p](std::string& json) { AppendMarketsJson(json, p.markets); },
              [&p](ResultWriter& flat) { WriteMarketsValues(flat, p.markets); });
}

void PredictPlain(const PredictInput& input, char separator, Report& report)
{
    const Predicted p = Predict(input);
    report.Line(input.home_team + " expected goals = " + GeneralText(p.goals.home_goals, separator));
    report.Line(input.away_team + " expected goals = " + GeneralText(p.goals.away_goals, separator));
    report.Line("Rho = " + GeneralText(p.goals.rho, separator));
    ShowMarkets(p.markets, separator, report);
}

// The check behind --model: empty text means the name is known, otherwise the end of a message. It
// asks ModelKindNamed, as BindFit does, so the two cannot disagree about which names are accepted.
std::string UnknownModel(const std::string& text)
{
    return football::ModelKindNamed(text) ? std::string() : "not poisson or dixon-coles";
}

} // namespace

// Built once, on the first call, and the same object is returned after that. The start texts stand
// in FitField order, so a new field needs its place in both. The start xi of 0 gives every match
// the same weight, as exp(0) is 1; with 0.002 a match 100 days back would weigh exp(-0.2), about
// 0.82.
const Command& FitCommand()
{
    static const Command command{
        .name = "fit",
        .summary = "The Poisson or Dixon-Coles model fitted to a results file by maximum likelihood",
        .start_texts = {"", "dixon-coles", "0", "", "3"},
        .arguments =
            {
                .positional = Positional::kOneRun,
                .name = "RESULTS",
                .help = "a CSV file with Date,home,visitor,hgoal,vgoal or Date,HomeTeam,AwayTeam,FTHG,FTAG",
                .first = kResults,
                .most = 1,
                .all_required = true,
                .options =
                    {
                        {.flag = "--model", .field = kModel, .help = "poisson or dixon-coles", .show_default = true,
                         .check = UnknownModel, .check_name = "M"},
                        {.flag = "--xi", .field = kXi,
                         .help = "time decay per day: each match weighs exp(-xi * days before the as-of day)",
                         .show_default = true},
                        {.flag = "--as-of", .field = kAsOf,
                         .help = "the day the weights count from, yyyy-mm-dd or dd/mm/yyyy; later matches are left out "
                                 "(default: the last match's)"},
                        {.flag = "--fewest-matches", .field = kFewest,
                         .help = "the fewest matches a team must have", .show_default = true},
                    },
            },
        .plain = Bound<BindFit, FitPlain, Report>,
        .result = Bound<BindFit, FitResult, ResultWriter>,
        .csv = {},
        .values = Bound<BindFit, FitResult, ResultWriter>,
    };
    return command;
}

// The three positional texts fill the fields from kFit on, so their order must stay that of
// PredictField; swapping the teams changes who plays at home.
const Command& PredictCommand()
{
    static const Command command{
        .name = "predict",
        .summary = "A match between two fitted teams: their expected goals and every market",
        .start_texts = {"", "", ""},
        .arguments =
            {
                .positional = Positional::kOneRun,
                .name = "FIT HOME AWAY",
                .help = "the fit's JSON (model fit --json), the home team and the away team",
                .first = kFit,
                .most = 3,
                .all_required = true,
            },
        .plain = Bound<BindPredict, PredictPlain, Report>,
        .result = Bound<BindPredict, PredictResult, ResultWriter>,
        .csv = {},
        .values = Bound<BindPredict, PredictResult, ResultWriter>,
    };
    return command;
}

} // namespace kestrane::cli
