// The parts of `kestrane-calc ledger stats` on a ledger file that
// bench/ledger.sh made (LEDGER_BENCH_FILE): opening it (the integrity check
// and the schema's version), reading every bet (all of it, and only what the
// scores use), scoring them with the fair closing line value of the basic and
// of Shin's method (wall time: the scoring runs on every core), and the whole
// of stats with the check beside the reading.
//   LEDGER_BENCH_FILE=/tmp/ledger.sqlite build/bench/ledger_bench

#include "ledger/ledger.h"
#include "ledger/scores.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace kestrane::ledger {
namespace {

std::string File()
{
    const char* file = std::getenv("LEDGER_BENCH_FILE");
    return file != nullptr ? file : "";
}

void Open(benchmark::State& state)
{
    for (auto _ : state) {
        Result<Ledger> book = Ledger::Open(File());
        if (!book.ok())
            state.SkipWithError(book.error().message.c_str());
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond);

void ReadBets(benchmark::State& state)
{
    Result<Ledger> book = Ledger::Open(File());
    if (!book.ok())
        return state.SkipWithError(book.error().message.c_str());
    for (auto _ : state) {
        Result<std::vector<Bet>> bets = book->Bets();
        benchmark::DoNotOptimize(bets);
        state.counters["bets"] = static_cast<double>(bets->size());
    }
}
BENCHMARK(ReadBets)->Unit(benchmark::kMillisecond);

void ReadBetsToScore(benchmark::State& state)
{
    Result<Ledger> book = Ledger::Open(File());
    if (!book.ok())
        return state.SkipWithError(book.error().message.c_str());
    for (auto _ : state) {
        Result<ScoringBets> bets = book->BetsToScore();
        benchmark::DoNotOptimize(bets);
        state.counters["bets"] = static_cast<double>(bets->bets.size());
    }
}
BENCHMARK(ReadBetsToScore)->Unit(benchmark::kMillisecond);

// What stats does: open with the check beside, read what the scores use, score, wait for the check.
void Stats(benchmark::State& state, MarginMethod method)
{
    for (auto _ : state) {
        Result<Ledger> book = Ledger::Open(File(), Check::kBeside);
        if (!book.ok())
            return state.SkipWithError(book.error().message.c_str());
        {
            const Result<ScoringBets> bets = book->BetsToScore();
            benchmark::DoNotOptimize(Score(bets->placed, method));
        }
        if (!book->Checked().ok())
            return state.SkipWithError("the check failed");
    }
}
BENCHMARK_CAPTURE(Stats, basic, MarginMethod::Basic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Stats, shin, MarginMethod::Shin)->Unit(benchmark::kMillisecond)->UseRealTime();

void ScoreBets(benchmark::State& state, MarginMethod method)
{
    Result<Ledger> book = Ledger::Open(File());
    if (!book.ok())
        return state.SkipWithError(book.error().message.c_str());
    const std::vector<Bet> bets = *book->Bets();
    std::vector<const Bet*> all;
    for (const Bet& bet : bets)
        all.push_back(&bet);
    for (auto _ : state)
        benchmark::DoNotOptimize(Score(all, method));
    state.counters["bets"] = static_cast<double>(bets.size());
}
BENCHMARK_CAPTURE(ScoreBets, basic, MarginMethod::Basic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScoreBets, shin, MarginMethod::Shin)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kestrane::ledger

BENCHMARK_MAIN();
