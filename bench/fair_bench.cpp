// Micro-benchmarks of FairOdds alone, without the batch's reading and
// writing: books of a fixed number of outcomes (2 to 30) drawn as
// bench/batch-fair.sh draws them, for the methods that find a root, so that
// the cost of each added outcome shows apart from the rest of the batch.
//   build/bench/fair_bench --benchmark_filter='FairOdds/(shin|power|jsd)/30'

#include "odds/margin/fairodds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace kestrane {
namespace {

// 256 books of n outcomes with margins from -5 % to +40 %, prices at least
// 1.01 and three decimals, as the batch benchmark's books are.
std::vector<std::vector<double>> Books(int n)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::vector<double>> books(256);
    for (std::vector<double>& book : books) {
        const double margin = -0.05 + unit(random) * 0.45;
        std::vector<double> weights(n);
        double total = 0;
        for (double& w : weights) {
            w = 0.2 + unit(random);
            total += w;
        }
        for (double w : weights) {
            const double odds = total / (w * (1 + margin));
            book.push_back(odds <= 1.01 ? 1.01 : std::round(odds * 1000) / 1000);
        }
    }
    return books;
}

void BM_FairOdds(benchmark::State& state, MarginMethod method)
{
    const std::vector<std::vector<double>> books = Books(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FairOdds(method, books[i]));
        i = (i + 1) % books.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_FairOdds, basic, MarginMethod::Basic)->ArgName("n")->Arg(2)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_FairOdds, shin, MarginMethod::Shin)->ArgName("n")->Arg(2)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_FairOdds, power, MarginMethod::Power)->ArgName("n")->Arg(2)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_FairOdds, jsd, MarginMethod::Jsd)->ArgName("n")->Arg(2)->Arg(10)->Arg(30);
BENCHMARK_CAPTURE(BM_FairOdds, or, MarginMethod::OddsRatio)->ArgName("n")->Arg(2)->Arg(10)->Arg(30);

} // namespace
} // namespace kestrane

BENCHMARK_MAIN();
