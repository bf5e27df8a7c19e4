// The fits against R: Poisson against glm's log-likelihood and fitted means
// on a season, Dixon-Coles against the maximum optim finds on the same
// likelihood, and the reported Dixon-Coles parameters at a zero gradient of a
// likelihood written plainly here. R's figures are kept in tests/data; where
// Rscript is present they are made again from tests/football/r/fit.R.

#include "tests/support/case_name.h"

#include "odds/football/fit.h"
#include "odds/football/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrane::football {
namespace {

using test::PrintTo;

const std::string kData = KESTRANE_FOOTBALL_DATA;
// Must stay below kData: both are built at start-up in the order they are defined.
const std::string kSeason = kData + "/england-tier1-2015.csv";

// A file that cannot be opened gives an empty string, not an error. For R's figures this shows
// later, as a count of 0 fitted matches instead of 380.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ResultsTable Season()
{
    Result<ResultsTable> table = ReadResults(Slurp(kSeason));
    EXPECT_TRUE(table.ok()) << table.error().message;
    return *table;
}

// lambda[m] and mu[m] are the fitted home and away goals of the season's match m, so the file must
// list the matches in the order of the results.
struct RFigures {
    double log_likelihood = 0, rho = 0, home_advantage = 0;
    std::vector<double> lambda, mu;
};

// Reads words parted by white space. A line "fitted 1 1.4 0.9" appends 1.4 to lambda and 0.9 to
// mu; the number 1 is read and dropped, so position alone ties a line to its match. An unknown
// word is passed over, and a key that is absent leaves its figure at 0.
RFigures ReadFigures(const std::string& text)
{
    RFigures f;
    std::istringstream in(text);
    std::string key;
    while (in >> key) {
        if (key == "log_likelihood") in >> f.log_likelihood;
        else if (key == "rho") in >> f.rho;
        else if (key == "home_advantage") in >> f.home_advantage;
        else if (key == "fitted") {
            int i;
            double l, m;
            in >> i >> l >> m;
            f.lambda.push_back(l);
            f.mu.push_back(m);
        }
    }
    return f;
}

struct FitRow {
    const char* label;
    ModelKind model;
    double xi;
    const char* figures; // the data file of R's answer
    bool fresh;          // made again by Rscript now
};

class AgainstR : public testing::TestWithParam<FitRow> {};

TEST_P(AgainstR, ReachesRsMaximum)
{
    const FitRow& row = GetParam();
    std::string text;
    if (row.fresh) {
        // Asked before anything is run, so a machine without R skips the fresh rows instead of
        // failing them.
        if (std::system("command -v Rscript >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no Rscript here: the kept figures are checked instead";
        // The label is part of the file name to keep the outputs of the fresh rows apart.
        const std::string out = testing::TempDir() + "/r-" + test::CaseName(row.label) + ".txt";
        const std::string command = "Rscript " + std::string(KESTRANE_FOOTBALL_R) + "/fit.R " + kSeason + " " +
                                    std::string(ModelKindName(row.model)) + " " + std::to_string(row.xi) + " > " + out;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        text = Slurp(out);
    } else {
        text = Slurp(kData + "/" + row.figures);
    }
    const RFigures r = ReadFigures(text);
    // Guards the indexing by match below; mu grows together with lambda, so one size speaks for
    // both. 20 teams each host the 19 others: 380 matches.
    ASSERT_EQ(r.lambda.size(), 380u);

    const ResultsTable season = Season();
    FitOptions options;
    options.model = row.model;
    options.xi = row.xi;
    const Result<FittedModel> fit = FitModel(season, options);
    ASSERT_TRUE(fit.ok()) << fit.error().message;
    EXPECT_TRUE(fit->converged);
    EXPECT_EQ(fit->matches, 380);
    EXPECT_EQ(fit->teams.size(), 20u);
    if (row.model == ModelKind::Poisson) {
        EXPECT_NEAR(fit->log_likelihood, r.log_likelihood, 1e-6);
        // Exactly 0, not near it: the Poisson model has no rho to estimate.
        EXPECT_EQ(fit->rho, 0);
    } else {
        // optim stops short of the top; the fit must be at least as high, and near it.
        EXPECT_GE(fit->log_likelihood, r.log_likelihood - 1e-6);
        EXPECT_NEAR(fit->log_likelihood, r.log_likelihood, 1e-4);
        EXPECT_NEAR(fit->rho, r.rho, 1e-3);
    }
    // For the goals below this is a relative tolerance: at 1.5 expected goals Dixon-Coles may
    // differ from R by 0.0015.
    const double tolerance = row.model == ModelKind::Poisson ? 1e-6 : 1e-3;
    EXPECT_NEAR(fit->home_advantage, r.home_advantage, tolerance);
    for (std::size_t m = 0; m < season.matches.size(); ++m) {
        const MatchResult& match = season.matches[m];
        // Goes by team name, because a match holds indices into season.teams, and the fit keeps a
        // team list of its own.
        const GridInput in = *PredictMatch(*fit, season.teams[static_cast<std::size_t>(match.home)],
                                           season.teams[static_cast<std::size_t>(match.away)]);
        ASSERT_NEAR(in.home_goals, r.lambda[m], tolerance * r.lambda[m]) << "match " << m + 1;
        ASSERT_NEAR(in.away_goals, r.mu[m], tolerance * r.mu[m]) << "match " << m + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Season2015, AgainstR, testing::Values(
    FitRow{"poisson glm", ModelKind::Poisson, 0, "r-poisson-xi0-england-tier1-2015.txt", false},
    FitRow{"poisson glm weighted", ModelKind::Poisson, 0.005, "r-poisson-xi0.005-england-tier1-2015.txt", false},
    FitRow{"dixon coles optim", ModelKind::DixonColes, 0, "r-dixon-coles-xi0-england-tier1-2015.txt", false},
    FitRow{"dixon coles optim weighted", ModelKind::DixonColes, 0.005, "r-dixon-coles-xi0.005-england-tier1-2015.txt", false},
    FitRow{"poisson glm by Rscript now", ModelKind::Poisson, 0, "", true},
    FitRow{"dixon coles optim by Rscript now", ModelKind::DixonColes, 0.005, "", true}),
    test::LabelName());

// The Dixon-Coles log-likelihood written plainly, score by score.
struct Parameters {
    // attack[t] and defence[t] belong to entry t of the team list handed over beside them, not to
    // the season's own numbering.
    double intercept, home, rho;
    std::vector<double> attack, defence;
};

// Adds up, over the matches, the weight times the log of tau and of the two Poisson probabilities.
// Every team of the season must be in teams, and there must be at least one match.
long double PlainLogLikelihood(const ResultsTable& season, const std::vector<std::string>& teams, const Parameters& p,
                               double xi)
{
    // The latest match day is where the weights are counted from; the table need not be sorted by
    // date.
    int last = season.matches.front().day;
    for (const MatchResult& m : season.matches)
        last = std::max(last, m.day);
    long double sum = 0;
    for (const MatchResult& m : season.matches) {
        // Turns the season's team index into a position in teams by way of the name, since the two
        // lists may be ordered differently.
        const auto index = [&](int team) {
            return static_cast<std::size_t>(
                std::find(teams.begin(), teams.end(), season.teams[static_cast<std::size_t>(team)]) - teams.begin());
        };
        // A larger defence lowers the opponent's goals, hence the minus sign. Only the home side
        // gets the home term. The cast makes the whole sum long double.
        const long double l = std::exp(static_cast<long double>(p.intercept) + p.home + p.attack[index(m.home)] -
                                       p.defence[index(m.away)]);
        const long double u = std::exp(static_cast<long double>(p.intercept) + p.attack[index(m.away)] -
                                       p.defence[index(m.home)]);
        const int x = m.home_goals, y = m.away_goals;
        // Only these four scores are corrected. With l = 1.5, u = 1.2 and rho = -0.1, tau is 1.18
        // at 0-0, 0.85 at 0-1, 0.88 at 1-0 and 1.1 at 1-1. Its log is taken below, so rho must
        // keep it above 0 for the scores that were played.
        long double tau = 1;
        if (x == 0 && y == 0) tau = 1 - l * u * p.rho;
        if (x == 0 && y == 1) tau = 1 + l * p.rho;
        if (x == 1 && y == 0) tau = 1 + u * p.rho;
        if (x == 1 && y == 1) tau = 1 - p.rho;
        // lgamma(x + 1) is the log of x factorial. Two goals at a rate of 1.5 give 2 * 0.405 - 1.5
        // - 0.693 = -1.382, the log of 0.251.
        const long double pois = x * std::log(l) - l - std::lgamma(x + 1.0L) + y * std::log(u) - u - std::lgamma(y + 1.0L);
        // With xi = 0.005 a match 100 days before the last one weighs exp(-0.5) = 0.61; with xi =
        // 0 each match weighs 1.
        sum += std::exp(-xi * (last - m.day)) * (std::log(tau) + pois);
    }
    return sum;
}

class PlainGradient : public testing::TestWithParam<double> {};

// At a maximum inside the bounds every partial derivative is zero. That holds here even for a
// single attack or defence, although the fit keeps their sums at zero: a shift of all attacks can
// be undone by the intercept, so the constraint costs no likelihood.
TEST_P(PlainGradient, IsZeroAtTheReportedParameters)
{
    const double xi = GetParam();
    const ResultsTable season = Season();
    FitOptions options;
    options.model = ModelKind::DixonColes;
    options.xi = xi;
    const FittedModel fit = *FitModel(season, options);
    Parameters p{fit.intercept, fit.home_advantage, fit.rho, fit.attack, fit.defence};
    EXPECT_NEAR(static_cast<double>(PlainLogLikelihood(season, fit.teams, p, xi)), fit.log_likelihood, 1e-9);
    // Central differences of the plain likelihood, each parameter in turn.
    std::vector<double*> every{&p.intercept, &p.home, &p.rho};
    // The pointers reach into p's vectors, which must not be resized while they are in use. With
    // 20 teams there are 3 + 2 * 20 = 43 parameters.
    for (std::size_t t = 0; t < fit.teams.size(); ++t) {
        every.push_back(&p.attack[t]);
        every.push_back(&p.defence[t]);
    }
    // The error of a central difference shrinks with h squared, but the rounding error of the two
    // sums is divided by 2h = 0.00002; a much smaller h would let rounding drown the slope.
    constexpr double h = 1e-5;
    for (double* value : every) {
        // Put back from the copy, as adding and subtracting h could leave a rounding error behind
        // for the parameters that follow.
        const double kept = *value;
        *value = kept + h;
        const long double up = PlainLogLikelihood(season, fit.teams, p, xi);
        *value = kept - h;
        const long double down = PlainLogLikelihood(season, fit.teams, p, xi);
        *value = kept;
        EXPECT_NEAR(static_cast<double>((up - down) / (2 * h)), 0, 1e-6)
            << "parameter " << (value - every.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Season2015, PlainGradient, testing::Values(0.0, 0.005),
                         [](const testing::TestParamInfo<double>& info) {
                             // Test names may not contain a dot, so 0.005 cannot serve as one.
                             return info.param == 0 ? std::string("unweighted") : std::string("weighted");
                         });

// Adding a constant to all attacks and taking it off the intercept changes no expected goals, so
// the likelihood alone cannot settle the level; the zero sums do. Default options are used, which
// also pins Dixon-Coles as the default model.
TEST(FitModel, SumsAttacksAndDefencesToZero)
{
    const FittedModel fit = *FitModel(Season(), {});
    double attack = 0, defence = 0;
    for (std::size_t t = 0; t < fit.teams.size(); ++t) {
        attack += fit.attack[t];
        defence += fit.defence[t];
    }
    EXPECT_NEAR(attack, 0, 1e-12);
    EXPECT_NEAR(defence, 0, 1e-12);
    EXPECT_EQ(fit.model, ModelKind::DixonColes);
    EXPECT_LT(fit.gradient_norm, 1e-9);
}

// Matches after the as-of day are left out, and the weights are counted from it.
TEST(FitModel, LeavesOutMatchesAfterTheAsOfDay)
{
    const ResultsTable season = Season();
    FitOptions options;
    options.model = ModelKind::Poisson;
    options.as_of = *ReadDate("2016-01-01");
    const FittedModel fit = *FitModel(season, options);
    // Each comparison adds 0 or 1, and a match on the as-of day itself counts.
    int before = 0;
    for (const MatchResult& m : season.matches)
        before += m.day <= *options.as_of;
    EXPECT_EQ(fit.matches, before);
    // Shows that the date does cut the season; the equality above would also hold if no match came
    // later.
    EXPECT_LT(fit.matches, 380);
}

// A CSV that is refused fails the test here and gives an empty table, so the caller still has a
// table to go on with.
ResultsTable Table(std::string_view csv)
{
    Result<ResultsTable> t = ReadResults(csv);
    EXPECT_TRUE(t.ok()) << t.error().message;
    return t.ok() ? *t : ResultsTable{};
}

struct RefusedRow {
    const char* label;
    const char* csv;
    int fewest;
    double xi;
    const char* message;
};

class RefusedFit : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedFit, SaysWhy)
{
    const RefusedRow& row = GetParam();
    FitOptions options;
    // Rows about goals or groups set this to 1, so that the minimum per team does not refuse them
    // before the check they are meant for. The minimum of 2 matches in all still stands at 1.
    options.fewest_matches = row.fewest;
    options.xi = row.xi;
    const Result<FittedModel> fit = FitModel(Table(row.csv), options);
    ASSERT_FALSE(fit.ok());
    EXPECT_EQ(fit.error().kind, ErrorKind::Input);
    EXPECT_EQ(fit.error().message, row.message);
}

// A team without a goal has no finite attack: the likelihood keeps rising as its expected goals go
// to 0, and likewise for a defence that conceded none. In the row with two groups every team
// scored and conceded, which leaves the missing link between them as the only obstacle.
INSTANTIATE_TEST_SUITE_P(Inputs, RefusedFit, testing::Values(
    RefusedRow{"one match", "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,0\n", 1, 0,
               "results hold 1 match; a fit needs at least 2"},
    RefusedRow{"no match", "Date,home,visitor,hgoal,vgoal\n", 1, 0, "results hold 0 matches; a fit needs at least 2"},
    RefusedRow{"a team with too few matches",
               "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,0\n2015-08-09,B,A,1,2\n2015-08-10,A,C,1,1\n", 2, 0,
               "team \"C\" has 1 match; a fit needs at least 2 for each team"},
    RefusedRow{"a team that never scored",
               "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,0\n2015-08-09,B,C,0,1\n2015-08-10,C,A,1,1\n"
               "2015-08-11,C,B,2,0\n", 1, 0,
               "team \"B\" scored no goals: its attack has no finite maximum"},
    RefusedRow{"a team that never conceded",
               "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,0\n2015-08-09,B,C,1,1\n2015-08-10,C,A,0,1\n"
               "2015-08-11,C,B,2,1\n", 1, 0,
               "team \"A\" conceded no goals: its defence has no finite maximum"},
    RefusedRow{"two groups that never met",
               "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,2\n2015-08-09,B,A,1,2\n"
               "2015-08-08,C,D,1,2\n2015-08-09,D,C,1,2\n", 1, 0,
               "the teams fall into groups that never played one another: no fit can compare their strengths"},
    RefusedRow{"xi negative", "Date,home,visitor,hgoal,vgoal\n2015-08-08,A,B,1,2\n2015-08-09,B,A,1,2\n", 1, -0.1,
               "xi -0.1 must be from 0 to 0.1 (per day)"}),
    test::LabelName());

// Four matches whose Dixon-Coles likelihood grows without bound once rho
// leaves the bounds of some match's tau: the fit stays within them, and says
// that it stopped at the edge rather than at a maximum with a zero gradient.
TEST(FitModel, KeepsRhoWhereEveryTauIsAtLeastZero)
{
    const ResultsTable t = Table("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,12/09/2020,A,B,0,3\n"
                                 "E0,13/09/2020,B,A,1,1\nE0,14/09/2020,A,C,2,2\nE0,15/09/2020,C,B,0,1\n");
    FitOptions options;
    options.fewest_matches = 1;
    const FittedModel fit = *FitModel(t, options);
    // A tau of 0 at a played score would bring log(0) into the sum, so a finite value shows that
    // rho kept clear of that.
    EXPECT_TRUE(std::isfinite(fit.log_likelihood));
    EXPECT_LE(fit.log_likelihood, 0);
    EXPECT_FALSE(fit.converged);
    for (const MatchResult& m : t.matches) {
        const GridInput in = *PredictMatch(fit, t.teams[static_cast<std::size_t>(m.home)],
                                           t.teams[static_cast<std::size_t>(m.away)]);
        // The bounds depend on the expected goals of each pairing, and the single rho of the fit
        // has to lie within those of all the matches.
        const RhoBounds b = RhoBoundsFor(in.home_goals, in.away_goals);
        EXPECT_GE(fit.rho, b.low);
        EXPECT_LE(fit.rho, b.high);
    }
}

TEST(PredictMatch, RefusesAnUnknownTeam)
{
    const FittedModel fit = *FitModel(Season(), {});
    EXPECT_EQ(PredictMatch(fit, "Arsenal", "Chelsae").error().message, "away team \"Chelsae\" is not in the fit");
    EXPECT_EQ(PredictMatch(fit, "Arsenl", "Chelsea").error().message, "home team \"Arsenl\" is not in the fit");
    EXPECT_EQ(PredictMatch(fit, "Chelsea", "Chelsea").error().message, "team \"Chelsea\" cannot play itself");
    const GridInput in = *PredictMatch(fit, "Arsenal", "Chelsea");
    // The prediction can be handed straight to the grid: its goals and rho pass the checks made
    // there.
    EXPECT_TRUE(MakeScoreGrid(in).ok());
    EXPECT_EQ(in.rho, fit.rho);
}

TEST(ModelKind, Names)
{
    EXPECT_EQ(ModelKindName(ModelKind::DixonColes), "dixon-coles");
    EXPECT_EQ(ModelKindNamed("poisson"), ModelKind::Poisson);
    // An unknown name gives no value rather than a default model.
    EXPECT_EQ(ModelKindNamed("dc"), std::nullopt);
}

} // namespace
} // namespace kestrane::football
