// SplitBudget on a pasted total, rounding unit and up to 30 prices (read by
// EditToDec): checked exactly against the prices' exact values. Every stake
// is a whole number of units, at least one, and no more than its return
// needs; no split of the budget has a larger smallest return; each return and
// profit is the double nearest its exact value.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "reference/exact.h"
#include "odds/budget.h"
#include "odds/cents.h"
#include "odds/entry.h"

#include <cstdint>
#include <vector>

namespace {

using namespace kestrane;
using namespace kestrane::reference;

// The exact value in money of whole cents times a price, or a profit.
void CheckNearest(double shown, const mpq_class& exact, const std::string& what)
{
    KESTRANE_FUZZ_CHECK(RoundDouble(exact) == Exact(shown), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, 2 + kMostOutcomes);
    const auto total = ParseCents(input.field(0, ""), input.separator);
    const auto unit = ParseCents(input.field(1, ""), input.separator);
    if (!total || !unit)
        return 0;
    std::vector<double> odds;
    for (std::size_t i = 2; i < input.fields.size(); ++i)
        odds.push_back(EditToDec(input.fields[i], input.separator).value);
    const auto result = SplitBudget(*total, *unit, odds);
    if (!result.ok())
        return 0;
    const BudgetSplit& split = *result;

    KESTRANE_FUZZ_CHECK(split.stakes.size() == odds.size(), "one stake per price");
    std::int64_t staked = 0;
    mpq_class smallest = -1, largest = 0;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        KESTRANE_FUZZ_CHECK(split.stakes[i] >= *unit && split.stakes[i] % *unit == 0, "whole units");
        staked += split.stakes[i];
        const mpq_class ret = mpq_class(static_cast<long>(split.stakes[i])) * Exact(odds[i]) / 100;
        CheckNearest(split.returns[i], ret, "return " + std::to_string(i + 1));
        if (smallest < 0 || ret < smallest)
            smallest = ret;
        if (ret > largest)
            largest = ret;
    }
    KESTRANE_FUZZ_CHECK(staked == split.staked && staked <= *total, "staked " + std::to_string(staked));
    const mpq_class staked_money = mpq_class(static_cast<long>(staked)) / 100;
    CheckNearest(split.min_profit, smallest - staked_money, "smallest profit");
    CheckNearest(split.max_profit, largest - staked_money, "largest profit");

    // The fewest units each outcome needs to return more than the smallest
    // return: together they must cost more than the budget, or a larger
    // smallest return would be there to take. And one unit less on any
    // outcome must return less than the smallest return.
    mpz_class needed = 0;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const mpq_class unit_return = mpq_class(static_cast<long>(*unit)) * Exact(odds[i]) / 100;
        const mpq_class units = smallest / unit_return;
        needed += Truncate(units) + 1;
        const mpq_class one_less = mpq_class(static_cast<long>(split.stakes[i] - *unit)) * Exact(odds[i]) / 100;
        KESTRANE_FUZZ_CHECK(one_less < smallest, "stake " + std::to_string(i + 1) + " more than needed");
    }
    KESTRANE_FUZZ_CHECK(needed > mpz_class(static_cast<long>(*total / *unit)), "a larger smallest return fits");
    return 0;
}
