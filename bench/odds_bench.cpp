// Micro-benchmarks of the odds texts and conversions that `kestrane-calc batch`
// spends its time in. The texts follow the mix of gen-odds-lines.awk: a
// quarter each EU, UK, US and texts that fail. Beside each number text
// routine runs its C library baseline (BM_Baseline_*) on the same inputs, so a
// ratio compares like with like on any machine.
//   build/bench/odds_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=9

#include "odds/entry.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"
#include "calculators/oddsconv/convert_core.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace kestrane {
namespace {

enum Kind { kEU = 1, kUK = 2, kUS = 4, kFailing = 8, kAll = 15 };

// Texts of the kinds asked for, in the awk generator's proportions; the seed
// is fixed so that every run measures the same texts.
std::vector<std::string> OddsTexts(int kinds)
{
    static const char* const bad[] = {"1/0", "0/5", "1.2.3", "abc", "-", "5/", "1.0", "12-3"};
    std::mt19937 random(19538);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::string> texts;
    char buffer[32];
    for (int i = 0; texts.size() < 4096; ++i) {
        const int kind = 1 << (i % 4);
        if (kind == kEU) {
            std::snprintf(buffer, sizeof buffer, "%.2f", 1.01 + unit(random) * 20);
        } else if (kind == kUK) {
            std::snprintf(buffer, sizeof buffer, "%d/%d", static_cast<int>(1 + unit(random) * 40),
                          static_cast<int>(1 + unit(random) * 12));
        } else if (kind == kUS) {
            const char sign = unit(random) < 0.5 ? '-' : '+';
            std::snprintf(buffer, sizeof buffer, "%c%d", sign, static_cast<int>(100 + unit(random) * 2000));
        } else {
            std::snprintf(buffer, sizeof buffer, "%s", bad[static_cast<int>(unit(random) * 8)]);
        }
        if (kinds & kind)
            texts.emplace_back(buffer);
    }
    return texts;
}

// Results of the size that the calculators show: prices, stakes and win pays.
std::vector<double> ShownValues()
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values;
    for (int i = 0; i < 4096; ++i)
        values.push_back(i % 2 ? 1.01 + unit(random) * 20 : unit(random) * 10000 / 3);
    return values;
}

// Each iteration runs over every input, so the loop around one call costs
// nothing beside it and where that loop lands in memory decides little.
// "per_item" is the time of one call.
template <class Value, class F>
void OverEach(benchmark::State& state, const std::vector<Value>& inputs, F f)
{
    for (auto _ : state) {
        for (const Value& input : inputs)
            benchmark::DoNotOptimize(f(input));
    }
    const auto items = static_cast<double>(inputs.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConvertOdds(benchmark::State& state)
{
    const auto texts = OddsTexts(static_cast<int>(state.range(0)));
    OverEach(state, texts, [](const std::string& text) { return ConvertOdds(text, '.'); });
}
BENCHMARK(BM_ConvertOdds)->ArgName("kinds")->Arg(kAll)->Arg(kEU)->Arg(kUK)->Arg(kUS)->Arg(kFailing);

void BM_EditToDec(benchmark::State& state)
{
    const auto texts = OddsTexts(static_cast<int>(state.range(0)));
    OverEach(state, texts, [](const std::string& text) { return EditToDec(text, '.'); });
}
BENCHMARK(BM_EditToDec)->ArgName("kinds")->Arg(kAll);

void BM_ParseDecimal(benchmark::State& state)
{
    const auto texts = OddsTexts(kEU);
    OverEach(state, texts, [](const std::string& text) { return ParseDecimal(text, '.'); });
}
BENCHMARK(BM_ParseDecimal);

void BM_Baseline_strtod(benchmark::State& state)
{
    const auto texts = OddsTexts(kEU);
    OverEach(state, texts, [](const std::string& text) { return std::strtod(text.c_str(), nullptr); });
}
BENCHMARK(BM_Baseline_strtod);

void BM_ParseInteger(benchmark::State& state)
{
    const auto texts = OddsTexts(kUS);
    OverEach(state, texts, [](const std::string& text) { return ParseInteger(text); });
}
BENCHMARK(BM_ParseInteger);

void BM_Baseline_strtol(benchmark::State& state)
{
    const auto texts = OddsTexts(kUS);
    OverEach(state, texts, [](const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); });
}
BENCHMARK(BM_Baseline_strtol);

void BM_RoundToCents(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) { return RoundToCents(x); });
}
BENCHMARK(BM_RoundToCents);

// The rounding alone, without RoundToCents' checks for values that have no cents.
void BM_Baseline_rintl(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) { return std::rintl(x / 0.01L); });
}
BENCHMARK(BM_Baseline_rintl);

void BM_GeneralText(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) { return GeneralText(x, '.'); });
}
BENCHMARK(BM_GeneralText);

void BM_Baseline_snprintf_15g(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) {
        char buffer[32];
        const int n = std::snprintf(buffer, sizeof buffer, "%.15g", x);
        return std::string(buffer, static_cast<std::size_t>(n));
    });
}
BENCHMARK(BM_Baseline_snprintf_15g);

void BM_GeneralTextOfRoundToCents(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) { return GeneralText(RoundToCents(x), '.'); });
}
BENCHMARK(BM_GeneralTextOfRoundToCents);

void BM_ThreeDigitText(benchmark::State& state)
{
    OverEach(state, ShownValues(), [](double x) { return ThreeDigitText(x, '.'); });
}
BENCHMARK(BM_ThreeDigitText);

} // namespace
} // namespace kestrane

BENCHMARK_MAIN();
