// The match model's own times, without the command line: a season's fits
// (380 matches, the aims 5 ms for Poisson and 20 ms for Dixon-Coles, where
// goalmodel publishes 0.02 s and 1.12 s), a match's every market from its
// expected goals, and expected goals from a book's prices.
//   build/bench/football_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "odds/football/fit.h"
#include "odds/football/fromodds.h"
#include "odds/football/markets.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace kestrane::football {
namespace {

ResultsTable Season()
{
    std::ifstream in(KESTRANE_FOOTBALL_SEASON, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return *ReadResults(text.str());
}

void Fit(benchmark::State& state, ModelKind model)
{
    const ResultsTable season = Season();
    FitOptions options;
    options.model = model;
    for (auto _ : state)
        benchmark::DoNotOptimize(FitModel(season, options));
    state.counters["matches"] = static_cast<double>(season.matches.size());
}
void BM_FitPoisson(benchmark::State& state) { Fit(state, ModelKind::Poisson); }
void BM_FitDixonColes(benchmark::State& state) { Fit(state, ModelKind::DixonColes); }
BENCHMARK(BM_FitPoisson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitDixonColes)->Unit(benchmark::kMillisecond);

void BM_ReadSeason(benchmark::State& state)
{
    std::ifstream in(KESTRANE_FOOTBALL_SEASON, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string csv = text.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadResults(csv));
}
BENCHMARK(BM_ReadSeason)->Unit(benchmark::kMillisecond);

// Matches of the batch benchmark's spread: expected goals 0.4 to 3 and 0.3 to 2.5, rho -0.15 to 0.
std::vector<GridInput> Matches()
{
    std::mt19937 random(29);
    std::uniform_real_distribution<double> home(0.4, 3.0), away(0.3, 2.5), rho(-0.15, 0);
    std::vector<GridInput> matches(1024);
    for (GridInput& m : matches)
        m = {home(random), away(random), rho(random)};
    return matches;
}

void BM_EveryMarket(benchmark::State& state)
{
    const std::vector<GridInput> matches = Matches();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MarketsFor(matches[i++ % matches.size()]));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_EveryMarket);

void BM_ScoreGrid(benchmark::State& state)
{
    const std::vector<GridInput> matches = Matches();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeScoreGrid(matches[i++ % matches.size()]));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ScoreGrid);

// Books made from the matches' own 1X2 with a margin of 5 % spread evenly.
std::vector<FromOddsInput> Books(bool with_total)
{
    std::vector<FromOddsInput> books;
    for (const GridInput& m : Matches()) {
        const Markets k = *MarketsFor(m);
        FromOddsInput in;
        in.home = 1 / (k.home.probability * 1.05);
        in.draw = 1 / (k.draw.probability * 1.05);
        in.away = 1 / (k.away.probability * 1.05);
        if (with_total)
            in.total = TotalsPrices{10, 1 / (k.totals[8].over.won * 1.05), 1 / (k.totals[8].under.won * 1.05)};
        books.push_back(in);
    }
    return books;
}

void FromOdds(benchmark::State& state, bool with_total)
{
    const std::vector<FromOddsInput> books = Books(with_total);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpectedGoalsFromOdds(books[i++ % books.size()]));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
void BM_FromOdds1X2(benchmark::State& state) { FromOdds(state, false); }
void BM_FromOddsWithTotal(benchmark::State& state) { FromOdds(state, true); }
BENCHMARK(BM_FromOdds1X2);
BENCHMARK(BM_FromOddsWithTotal);

} // namespace
} // namespace kestrane::football

BENCHMARK_MAIN();
