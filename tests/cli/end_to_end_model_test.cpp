// kestrane-calc model fit, predict, markets and from-odds, and the batches of
// markets and from-odds, run as a user or script runs them: each figure the
// same as the engine's, the fit at R's maximum, and every bad input named.

#include "tests/cli/end_to_end.h"
#include "tests/cli/run_calc.h"
#include "tests/support/case_name.h"

#include "odds/football/fromodds.h"
#include "odds/football/markets.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <sstream>

namespace kestrane::test {
namespace {

using nlohmann::json;

// Runs the model commands and compares their output with three references: the engine called
// directly in the test, a log-likelihood stored beside the season's results, and exact error
// texts. Fits travel as they do for a user, printed as JSON by one run, saved by Written() and
// read by the next. JsonOf() checks that a run succeeded before its output is parsed. The small
// bad files are made while the program's globals are initialised, so they exist before any test
// starts, and the table of errors must stay below them.
const std::string kSeason = std::string(KESTRANE_FOOTBALL_DATA) + "/england-tier1-2015.csv";

// A file of `text` in the test folder, named for what it holds. CTest runs
// each case in a process of its own, many at once, and every process makes
// the table's files: each is written beside and renamed into place, so a
// reader sees a whole file, and one already in place is left as it is.
std::string Written(const std::string& name, const std::string& text)
{
    // The name alone decides the path, so two different texts need two names; sharing one would
    // let parallel processes replace each other's file between writing and reading.
    const std::string path = testing::TempDir() + "/kestrane-model-" + name;
    // Copying through rdbuf() leaves this stream's own state alone, so testing it below tells only
    // whether the file could be opened.
    std::ifstream existing(path, std::ios::binary);
    std::ostringstream held;
    held << existing.rdbuf();
    // The open must be tested too: an absent file also reads as empty text, and would pass for one
    // already written when `text` is empty.
    if (existing && held.str() == text)
        return path;
    // The process id keeps two writers of one name from sharing a temporary file. It lies in the
    // same folder as the target, so the rename stays within one file system.
    const std::string beside = path + "." + std::to_string(::getpid());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is renamed. A named stream would still be open at the rename and could leave
    // a partial file in view.
    std::ofstream(beside, std::ios::binary) << text;
    // On POSIX systems a rename replaces the target in one step: a reader that has the old file
    // open keeps it, and a later one gets the new file whole.
    std::rename(beside.c_str(), path.c_str());
    return path;
}

// For runs that must succeed. gtest's ASSERT macros need a function returning void, so a wrong
// status is recorded with its error text and parsing goes on; output that is not JSON then throws,
// which gtest also reports as a failure of the test.
json JsonOf(const CalcRun& run)
{
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out);
}

// R's glm log-likelihood of the season, as kept beside it.
double GlmLogLikelihood()
{
    // The file holds a word and then the number. Should it be missing or unreadable, the value
    // stays 0, which no fit of 380 matches comes near, so the comparison fails rather than passing
    // unnoticed.
    std::ifstream in(std::string(KESTRANE_FOOTBALL_DATA) + "/r-poisson-xi0-england-tier1-2015.txt");
    std::string key;
    double value = 0;
    in >> key >> value;
    return value;
}

// Compares doubles for equality, not closeness: the JSON must carry enough digits to read back as
// the very value the engine computed. A printer that rounded would fail here even if the markets
// were right.
TEST(ModelMarkets, JsonIsTheEnginesMarkets)
{
    const json j = JsonOf(RunCalc({"model", "markets", "--json", "--rho", "-0.1", "1.5", "1.2"}));
    // The result is dereferenced without a test, which relies on the input being valid: a rho of
    // -0.1 lies well inside the bounds for 1.5 and 1.2.
    const football::Markets m = *football::MarketsFor({1.5, 1.2, -0.1});
    EXPECT_EQ(j["home"]["probability"].get<double>(), m.home.probability);
    EXPECT_EQ(j["draw"]["fair_odds"].get<double>(), m.draw.fair_odds);
    EXPECT_EQ(j["btts_yes"]["probability"].get<double>(), m.btts_yes.probability);
    // Totals run in quarter steps, so index 7 is 2.25 and index 8 is 2.5. Inside a line, "over"
    // and "under" are fair odds rather than probabilities, and the won and half_lost shares are
    // those of the over side.
    const json& over = j["totals"]["2.5"];
    EXPECT_EQ(over["over"].get<double>(), m.totals[8].over.fair_odds);
    EXPECT_EQ(over["under"].get<double>(), m.totals[8].under.fair_odds);
    EXPECT_EQ(over["won"].get<double>(), m.totals[8].over.won);
    EXPECT_EQ(j["totals"]["2.25"]["half_lost"].get<double>(), m.totals[7].over.half_lost);
    // The handicaps start at -4 and rise by 0.25, so -0.75 is index (-0.75 + 4) * 4 = 13, and 33
    // lines reach +4. The shares beside the two odds belong to the home side.
    const json& asian = j["asian"]["-0.75"];
    EXPECT_EQ(asian["home"].get<double>(), m.asian[13].home.fair_odds);
    EXPECT_EQ(asian["away"].get<double>(), m.asian[13].away.fair_odds);
    EXPECT_EQ(asian["half_won"].get<double>(), m.asian[13].home.half_won);
    EXPECT_EQ(j["totals"].size(), 33u);
    EXPECT_EQ(j["asian"].size(), 33u);
    // The keys are texts, and a lookup depends on their exact form: no plus sign before a positive
    // line and no decimals on a whole one.
    EXPECT_TRUE(j["asian"].contains("0.25"));
    EXPECT_TRUE(j["asian"].contains("-4"));
    EXPECT_EQ(j["scores"].size(), static_cast<std::size_t>(m.grid.size));
    EXPECT_EQ(j["scores"][2][1].get<double>(), m.grid.at(2, 1));
    EXPECT_EQ(j["margins"]["home_4_or_more"]["probability"].get<double>(), m.margins[8].price.probability);
    EXPECT_EQ(j["rho"].get<double>(), -0.1);
}

// The command and the engine solve the same book, so the goals and rho must be equal to the last
// bit, while the misses only have to be negligible, since a solver stops near its target and not
// on it.
TEST(ModelFromOdds, JsonGivesTheGoalsAndTheMisses)
{
    const json j = JsonOf(RunCalc({"model", "from-odds", "--json", "--method", "shin", "--total", "2.25", "1.80",
                                   "2.05", "2.10", "3.40", "3.60"}));
    // The command takes the line as 2.25, the engine as a count of quarters: 2.25 * 4 = 9. The
    // totals prices come before the match odds on the command line but after them here.
    football::FromOddsInput in{2.10, 3.40, 3.60, MarginMethod::Shin, football::TotalsPrices{9, 1.80, 2.05}, 0};
    const football::FromOddsResult r = *football::ExpectedGoalsFromOdds(in);
    EXPECT_EQ(j["home_goals"].get<double>(), r.home_goals);
    EXPECT_EQ(j["away_goals"].get<double>(), r.away_goals);
    EXPECT_EQ(j["rho"].get<double>(), r.rho);
    EXPECT_LT(j["largest_miss"].get<double>(), 1e-12);
    EXPECT_NEAR(j["model_over"].get<double>(), j["target_over"].get<double>(), 1e-12);
    EXPECT_TRUE(j.contains("totals"));
}

// A season fitted, its JSON read back by predict: the figures R's glm reaches, and a match from them.
TEST(ModelFit, PoissonAtGlmsMaximumAndPredictReadsIt)
{
    // The run is kept whole because its output is used twice: parsed for the checks here, and
    // saved unchanged as the file that predict reads.
    const CalcRun fit = RunCalc({"model", "fit", "--json", "--model", "poisson", kSeason});
    const json j = JsonOf(fit);
    EXPECT_EQ(j["model"], "poisson");
    // Twenty teams meeting each other home and away play 20 * 19 = 380 matches.
    EXPECT_EQ(j["matches"], 380);
    EXPECT_EQ(j["teams"], 20);
    EXPECT_NEAR(j["log_likelihood"].get<double>(), GlmLogLikelihood(), 1e-6);
    EXPECT_EQ(j["rho"].get<double>(), 0);
    EXPECT_EQ(j["attack"].size(), 20u);
    // Convergence is reported as the text "yes", not as a JSON boolean.
    EXPECT_EQ(j["converged"], "yes");
    const std::string path = Written("fit.json", fit.out);
    const json p = JsonOf(RunCalc({"model", "predict", "--json", path, "Arsenal", "Chelsea"}));
    // The home side's expected goals are the exponential of a sum in which the visitors' defence
    // is subtracted, so a larger defence figure means fewer goals against. A change of that sign
    // in the fit's output would show up here.
    const double lambda = std::exp(j["intercept"].get<double>() + j["home_advantage"].get<double>() +
                                   j["attack"]["Arsenal"].get<double>() - j["defence"]["Chelsea"].get<double>());
    // The tolerance scales with the value and leaves room for the last bits, which can differ when
    // the same terms are added in another order.
    EXPECT_NEAR(p["home_goals"].get<double>(), lambda, 1e-14 * lambda);
    EXPECT_EQ(p["home_team"], "Arsenal");
    EXPECT_TRUE(p.contains("asian"));
}

// No --model is given, so this also pins dixon-coles as the default. The expected text stops after
// two decimals of the log-likelihood, leaving further digits free.
TEST(ModelFit, PlainShowsTheFit)
{
    const CalcRun run = RunCalc({"--separator", ".", "model", "fit", "--xi", "0.005", kSeason});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Model = dixon-coles\nMatches = 380\nTeams = 20\nLog-likelihood = -592.91"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Converged = yes"), std::string::npos);
}

// Weighted from an as-of day half way through the season: the matches after it left out.
TEST(ModelFit, AsOfLeavesOutLaterMatches)
{
    // The slashed date is read with the day first. Only a range is checked for the matches kept,
    // about half of 380 being expected, so the test does not depend on the exact count.
    const json j = JsonOf(RunCalc({"model", "fit", "--json", "--xi", "0.005", "--as-of", "01/01/2016", kSeason}));
    EXPECT_LT(j["matches"].get<int>(), 380);
    EXPECT_GT(j["matches"].get<int>(), 150);
    EXPECT_EQ(j["model"], "dixon-coles");
}

// A refused record must not disturb its neighbours, so the bad one stands between two good ones.
// The bounds in its message follow from the goals: the lower is -1/1.5 = -0.667, the nearer to
// zero of -1/1.5 and -1/1.2, and the upper is 1/(1.5 * 1.2) = 0.556.
TEST(BatchMarkets, EachLineAsTheJsonFormAndBadLinesNamed)
{
    const CalcRun batch = RunCalc({"batch", "markets"}, "[\"1.5\",\"1.2\"]\n[\"1.5\",\"1.2\",\"0.9\"]\n[\"2\",\"1\",\"-0.05\"]\n");
    EXPECT_EQ(batch.status, 1);
    std::istringstream lines(batch.out);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    // std::getline drops the newline, so it is put back before the line is compared with the whole
    // output of the single command, character for character.
    EXPECT_EQ(first + "\n", RunCalc({"model", "markets", "--json", "1.5", "1.2"}).out);
    EXPECT_EQ(second, "{\"error\":\"rho 0.9 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals "
                      "1.5 and 1.2\"}");
    EXPECT_EQ(third + "\n", RunCalc({"model", "markets", "--json", "--rho", "-0.05", "2", "1"}).out);
}

// The columns are far too many to write out, so the header is sampled at its start, middle and
// end. Searching with the commas around a name matches whole columns and not parts of longer ones.
TEST(BatchMarkets, CsvColumnsAndAnErrorRow)
{
    const CalcRun run = RunCalc({"--separator", ".", "batch", "--csv", "markets"},
                                "home_goals,away_goals,rho\n1.5,1.2,0\n1,x,0\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream lines(run.out);
    std::string header, row, bad;
    std::getline(lines, header);
    std::getline(lines, row);
    std::getline(lines, bad);
    EXPECT_EQ(header.rfind("home_goals,away_goals,rho,home,home_odds,draw,draw_odds,", 0), 0u) << header;
    EXPECT_NE(header.find(",total_2.25_over,total_2.25_under,total_2.25_won,"), std::string::npos);
    EXPECT_NE(header.find(",ah_-0.75_home,ah_-0.75_away,"), std::string::npos);
    EXPECT_NE(header.find(",score_9_9,error"), std::string::npos);
    EXPECT_EQ(row.rfind("1.5,1.2,0,", 0), 0u);
    // Equal comma counts mean that header and row have the same number of fields. This holds only
    // while no cell contains a comma inside quotes.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), std::count(header.begin(), header.end(), ','));
    // The error is the last cell and its message has no comma, so the text after the last comma is
    // the whole cell, with its inner quotes doubled as CSV requires. The header is row 1, which
    // makes this row 3.
    EXPECT_EQ(bad.substr(bad.find_last_of(',') + 1), "\"row 3: away expected goals \"\"x\"\" is not a number\"");
}

// The first record gives only the three prices, so equality with the engine also pins the
// defaults: the basic method and no totals. The second fails on its line, since 2.3 * 4 = 9.2 is
// not a whole number of quarters, and turns the status to 1.
TEST(BatchFromOdds, BooksToGoals)
{
    const CalcRun run = RunCalc({"batch", "--values", "from-odds"},
                                "[\"2.10\",\"3.40\",\"3.60\"]\n[\"2.1\",\"3.4\",\"3.6\",\"basic\",\"2.3\",\"1.9\",\"1.9\"]\n");
    EXPECT_EQ(run.status, 1);
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(json::parse(first)["home_goals"].get<double>(),
              football::ExpectedGoalsFromOdds({2.10, 3.40, 3.60, MarginMethod::Basic, std::nullopt, 0})->home_goals);
    EXPECT_NE(run.out.find("{\"error\":\"the totals line \\\"2.3\\\" is not a multiple of 0.25\"}"), std::string::npos)
        << run.out;
}

// Must stay above the files built from it. Those are written in every process that loads this
// test, whichever case it runs, and each name stands for one fixed text.
const std::string kHeader = "Date,home,visitor,hgoal,vgoal\n";
// Home, Away, HG and AG belong to neither of the two headers the reader accepts, so the file is
// refused before its otherwise sound row matters.
const std::string kNoColumns = Written("no-columns.csv", "Date,Home,Away,HG,AG\n2015-08-08,A,B,1,0\n");
const std::string kNegative = Written("negative.csv", kHeader + "2015-08-08,A,B,-1,0\n");
const std::string kFraction = Written("fraction.csv", kHeader + "2015-08-08,A,B,1.5,0\n");
// The single row is valid, so reading succeeds and it is the fit's minimum of two matches that
// refuses the file.
const std::string kOneMatch = Written("one.csv", kHeader + "2015-08-08,A,B,1,0\n");

// Here each refusal of a value is a message on standard error with status 1 and nothing printed,
// except under --json, where an error object goes to standard output instead. The first row stops
// at opening the fit, before any team is looked up. With 38 matches for each team,
// --fewest-matches 39 is one more than the season can meet. The as-of day in January 2015 precedes
// the season and leaves 0 matches. Usage errors give status 2, and their texts are left unchecked.
const Case kModelErrors[] = {
    {"predict an unknown team", {"model", "predict", KESTRANE_FOOTBALL_DATA "/no-such-fit.json", "A", "B"}, "", "",
     "kestrane-calc: cannot read \"" KESTRANE_FOOTBALL_DATA "/no-such-fit.json\": No such file or directory\n", 1},
    {"results without the columns", {"model", "fit", kNoColumns}, "", "",
     "kestrane-calc: results: no columns Date,home,visitor,hgoal,vgoal or Date,HomeTeam,AwayTeam,FTHG,FTAG in the "
     "header\n",
     1},
    {"a negative score", {"model", "fit", kNegative}, "", "",
     "kestrane-calc: results row 2: hgoal \"-1\" is not a number of goals (a whole number from 0 to 99)\n", 1},
    {"a score that is not whole", {"model", "fit", kFraction}, "", "",
     "kestrane-calc: results row 2: hgoal \"1.5\" is not a number of goals (a whole number from 0 to 99)\n", 1},
    {"a file with one match", {"model", "fit", kOneMatch}, "", "",
     "kestrane-calc: results hold 1 match; a fit needs at least 2\n", 1},
    {"a team with too few matches", {"model", "fit", "--fewest-matches", "39", kSeason}, "", "",
     "kestrane-calc: team \"Manchester United\" has 38 matches; a fit needs at least 39 for each team\n", 1},
    {"rho out of bounds", {"model", "markets", "--rho", "0.7", "1.5", "1.2"}, "", "",
     "kestrane-calc: rho 0.7 is outside -0.6666666666666666 to 0.5555555555555556 for expected goals 1.5 and "
     "1.2\n",
     1},
    {"a line that is not a quarter", {"model", "from-odds", "--total", "2.3", "1.9", "1.9", "2.1", "3.4", "3.6"}, "",
     "", "kestrane-calc: the totals line \"2.3\" is not a multiple of 0.25\n", 1},
    {"an as-of day that is no day", {"model", "fit", "--as-of", "2016-02-30", kSeason}, "", "",
     "kestrane-calc: date \"2016-02-30\" is not a day (dd/mm/yyyy or yyyy-mm-dd)\n", 1},
    {"an as-of day before every match", {"model", "fit", "--as-of", "01/01/2015", kSeason}, "", "",
     "kestrane-calc: results hold 0 matches up to the as-of day; a fit needs at least 2\n", 1},
    {"xi beyond its bound", {"model", "fit", "--xi", "0.5", kSeason}, "", "",
     "kestrane-calc: xi 0.5 must be from 0 to 0.1 (per day)\n", 1},
    {"an unknown model is a usage error", {"model", "fit", "--model", "dc", kSeason}, "", std::nullopt, std::nullopt,
     2},
    {"markets needs both expected goals", {"model", "markets", "1.5"}, "", std::nullopt, std::nullopt, 2},
    {"model alone is a usage error", {"model"}, "", std::nullopt, std::nullopt, 2},
    {"json error object for a bad record", {"model", "markets", "--json", "0", "1"}, "",
     "{\"error\":\"home expected goals 0 must be above 0 and at most 20\"}\n", kNothing, 1},
};
// The table reads kSeason and the files above when it is built, while gtest asks for these values
// later, when it registers the tests at start-up.
INSTANTIATE_TEST_SUITE_P(Model, EndToEnd, testing::ValuesIn(kModelErrors), LabelName());

// predict's unknown team, from a fit of the season.
TEST(ModelPredict, UnknownTeamNamed)
{
    // Saved under another name than the Poisson fit above: this one uses the default model, so its
    // text differs, and both tests may run at the same moment.
    const std::string path = Written("season-fit.json", RunCalc({"model", "fit", "--json", kSeason}).out);
    const CalcRun run = RunCalc({"model", "predict", path, "Arsenal", "Leeds United"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kestrane-calc: away team \"Leeds United\" is not in the fit\n");
    // Valid JSON that has the intercept but not the home advantage, so the failure comes from the
    // check of the fit's fields and not from the parser. The message repeats the path, hence the
    // expected text is built from it.
    const std::string broken = Written("broken-fit.json", "{\"intercept\":0.1}");
    EXPECT_EQ(RunCalc({"model", "predict", broken, "A", "B"}).err,
              "kestrane-calc: fit \"" + broken + "\" has no number \"home_advantage\"\n");
}

} // namespace
} // namespace kestrane::test
