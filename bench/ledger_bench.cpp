// The parts of `kestrane-calc ledger stats` on a ledger file that
// bench/ledger.sh made (LEDGER_BENCH_FILE): opening it (the integrity check
// and the schema's version), reading every bet, and scoring them with the
// fair closing line value of the basic and of Shin's method.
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
BENCHMARK_CAPTURE(ScoreBets, basic, MarginMethod::Basic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScoreBets, shin, MarginMethod::Shin)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane::ledger

BENCHMARK_MAIN();
