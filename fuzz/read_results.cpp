// The results reader and the fits on any text: nothing throws or crashes; a
// table it reads holds only teams it names, two a match, and scores of 0 to
// 99; a fit of it either says why it cannot be made or gives finite figures
// with attacks and defences summing to 0, and the markets of its first two
// teams' match sum to 1. The first line is also read as a line in quarter
// goals, which must be within 1000 goals.

#include "fuzz/checks.h"

#include "odds/football/fit.h"
#include "odds/football/markets.h"
#include "odds/football/quarterline.h"
#include "odds/football/results.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

namespace {

using namespace kestrane;
using namespace kestrane::football;

void CheckTable(const ResultsTable& table)
{
    for (const std::string& team : table.teams)
        KESTRANE_FUZZ_CHECK(!team.empty(), "an empty team name");
    for (const MatchResult& m : table.matches) {
        const int teams = static_cast<int>(table.teams.size());
        KESTRANE_FUZZ_CHECK(m.home >= 0 && m.home < teams && m.away >= 0 && m.away < teams, "a team out of the list");
        KESTRANE_FUZZ_CHECK(m.home != m.away, "a team plays itself");
        KESTRANE_FUZZ_CHECK(m.home_goals >= 0 && m.home_goals <= 99 && m.away_goals >= 0 && m.away_goals <= 99,
                            "a score out of range");
    }
}

void CheckFit(const ResultsTable& table, ModelKind model)
{
    FitOptions options;
    options.model = model;
    options.fewest_matches = 1;
    const Result<FittedModel> fit = FitModel(table, options);
    if (!fit.ok()) {
        KESTRANE_FUZZ_CHECK(!fit.error().message.empty(), "a refusal without a message");
        return;
    }
    KESTRANE_FUZZ_CHECK(std::isfinite(fit->log_likelihood) && fit->log_likelihood <= 0, "log-likelihood not finite");
    const double attack = std::accumulate(fit->attack.begin(), fit->attack.end(), 0.0);
    const double defence = std::accumulate(fit->defence.begin(), fit->defence.end(), 0.0);
    KESTRANE_FUZZ_CHECK(std::fabs(attack) < 1e-6 && std::fabs(defence) < 1e-6, "strengths do not sum to 0");
    if (fit->teams.size() < 2 || !fit->converged)
        return;
    const Result<GridInput> match = PredictMatch(*fit, fit->teams[0], fit->teams[1]);
    KESTRANE_FUZZ_CHECK(match.ok(), "two fitted teams cannot meet: " + match.error().message);
    const Result<Markets> markets = MarketsFor(*match);
    if (!markets.ok()) // expected goals beyond 20, or rho outside this match's bounds: said, not crashed
        return;
    const double sum = markets->home.probability + markets->draw.probability + markets->away.probability;
    KESTRANE_FUZZ_CHECK(std::fabs(sum - 1) < 1e-12, "1X2 does not sum to 1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<int> line = ReadLineQuarters(text.substr(0, text.find('\n')), "line");
    if (line.ok())
        KESTRANE_FUZZ_CHECK(*line >= -4000 && *line <= 4000, "a line beyond 1000 goals");
    const Result<ResultsTable> table = ReadResults(text);
    if (!table.ok()) {
        KESTRANE_FUZZ_CHECK(!table.error().message.empty(), "a refusal without a message");
        return 0;
    }
    CheckTable(*table);
    CheckFit(*table, ModelKind::Poisson);
    CheckFit(*table, ModelKind::DixonColes);
    return 0;
}
