// Settling one slip in the engine, read beforehand: line by line (the plain
// sum, which the working needs) beside by cover (odds/settle/cover.h), for
// the bet types of many lines. Slips of 8 legs (3 to 7 for the full covers
// of fewer), every result, dead heats, Rule 4 and each way on half of them,
// prices in the three notations, as bench/batch-settle.sh makes them.

#include "odds/settle/cover.h"
#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace kestrane;

const char* const kTypes[] = {"doubles", "yankee", "lucky31", "heinz", "superheinz", "goliath", "acca"};

int LegsOf(const std::string& type)
{
    if (type == "yankee")
        return 4;
    if (type == "lucky31")
        return 5;
    if (type == "heinz")
        return 6;
    if (type == "superheinz")
        return 7;
    return 8;
}

std::vector<Slip> Slips(const std::string& type)
{
    std::mt19937_64 random(20270104);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* const results[] = {"won", "placed", "lost", "void", "open"};
    std::vector<Slip> slips;
    for (int n = 0; n < 64; ++n) {
        const bool each_way = pick(0, 1) == 1;
        std::vector<std::string> legs;
        for (int i = 0; i < LegsOf(type); ++i) {
            std::string leg;
            switch (pick(0, 2)) {
            case 0: leg = std::to_string(pick(1, 20)) + "/" + std::to_string(pick(1, 4)); break;
            case 1: leg = std::to_string(pick(1, 20)) + "." + std::to_string(pick(10, 99)); break;
            default: {
                const bool plus = pick(0, 1) != 0;
                leg = plus ? '+' : '-';
                leg += std::to_string(plus ? pick(100, 999) : pick(100, 499));
            }
            }
            const std::string result = results[pick(0, 4)];
            leg += " " + result;
            if (result == "placed")
                leg += " pos=" + std::to_string(pick(2, 3));
            if ((result == "won" || result == "placed") && pick(0, 4) == 0)
                leg += " dh=2";
            if (result != "lost" && pick(0, 4) == 0)
                leg += " r4=" + std::to_string(5 * pick(0, 9));
            legs.push_back(leg);
        }
        SlipTexts texts{.bet = type, .unit_stake = "1.23", .terms = each_way ? "1/5:3" : ""};
        texts.legs.assign(legs.begin(), legs.end());
        slips.push_back(ValueOrThrow(ReadSlip(texts, '.')));
    }
    return slips;
}

template <class F>
void OverSlips(benchmark::State& state, F settle)
{
    const std::string type = kTypes[state.range(0)];
    const std::vector<Slip> slips = Slips(type);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settle(slips[i]));
        i = (i + 1) % slips.size();
    }
    state.SetLabel(type);
    state.SetItemsProcessed(state.iterations());
}

void BM_SettleLineByLine(benchmark::State& state)
{
    OverSlips(state, [](const Slip& slip) { return SettleLineByLine(slip, false)->returns_cents; });
}
BENCHMARK(BM_SettleLineByLine)->DenseRange(0, std::size(kTypes) - 1);

void BM_SettleByCover(benchmark::State& state)
{
    OverSlips(state, [](const Slip& slip) { return SettleByCover(slip)->returns_cents; });
}
BENCHMARK(BM_SettleByCover)->DenseRange(0, std::size(kTypes) - 1);

} // namespace

BENCHMARK_MAIN();
