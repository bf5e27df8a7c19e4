// A pasted bet slip (bet type, unit stake, each-way terms, fourteen legs)
// read and settled: it either reads, or fails with a Settle error that says
// why; a slip that reads settles to returns between 0 and its maximum, a
// stake of the unit on every line, working lines whose exact returns add up
// to the totals, and the same figures summed by cover as line by line.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "odds/settle/settle.h"
#include "odds/settle/slip.h"

#include <cstdint>

namespace {

using namespace kestrane;

constexpr std::size_t kSlipFields = 3 + kMostLegs;

void CheckSettlement(const Slip& slip, const Settlement& settled)
{
    KESTRANE_FUZZ_CHECK(settled.lines >= 1, std::to_string(settled.lines) + " lines");
    KESTRANE_FUZZ_CHECK(settled.returns >= 0 && settled.returns <= settled.max_returns,
                        settled.returns.get_str() + " of at most " + settled.max_returns.get_str());
    KESTRANE_FUZZ_CHECK(settled.returns_cents <= settled.max_returns_cents, settled.returns_cents.get_str());
    const mpq_class stake = slip.unit_stake * settled.lines * (slip.terms ? 2 : 1) * 100;
    KESTRANE_FUZZ_CHECK(stake == settled.stake_cents, "stake " + settled.stake_cents.get_str());
    KESTRANE_FUZZ_CHECK(settled.profit_cents == settled.returns_cents - settled.stake_cents,
                        "profit " + settled.profit_cents.get_str());
    mpq_class returns = 0, most = 0;
    for (const SettledLine& line : settled.working) {
        most += line.value;
        if (line.settled)
            returns += line.value;
    }
    KESTRANE_FUZZ_CHECK(returns == settled.returns, "working returns " + returns.get_str());
    KESTRANE_FUZZ_CHECK(most == settled.max_returns, "working maximum " + most.get_str());
    const std::size_t halves = slip.terms ? 2 : 1;
    KESTRANE_FUZZ_CHECK(settled.working.size() == halves * static_cast<std::size_t>(settled.lines),
                        std::to_string(settled.working.size()) + " working lines");
}

// A slip refused says why, as a Settle error.
void CheckRefusal(const Error& error)
{
    KESTRANE_FUZZ_CHECK(error.kind == ErrorKind::Settle && error.message.size() > 10, fuzz::Quote(error.message));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, kSlipFields);
    static const std::string kEmpty;
    SlipTexts texts{.bet = input.field(0, kEmpty), .unit_stake = input.field(1, kEmpty),
                    .terms = input.field(2, kEmpty)};
    texts.legs.reserve(kMostLegs);
    for (std::size_t i = 3; i < kSlipFields; ++i)
        texts.legs.push_back(input.field(i, kEmpty));
    const Result<Slip> slip = ReadSlip(texts, input.separator);
    if (!slip.ok()) {
        CheckRefusal(slip.error());
        return 0;
    }
    for (const Leg& leg : slip->legs) {
        KESTRANE_FUZZ_CHECK(leg.odds > 1 && leg.dead_heat >= 1 && leg.rule4 >= 0 && leg.rule4 <= 90,
                            "a leg at " + leg.odds.get_str());
    }
    const Result<Settlement> settled = Settle(*slip, true);
    const Result<Settlement> cover = Settle(*slip, false);
    KESTRANE_FUZZ_CHECK(settled.ok() == cover.ok(), "settled one way only");
    if (!settled.ok()) {
        CheckRefusal(settled.error());
        KESTRANE_FUZZ_CHECK(cover.error() == settled.error(), fuzz::Quote(cover.error().message));
        return 0;
    }
    CheckSettlement(*slip, *settled);
    KESTRANE_FUZZ_CHECK(cover->returns == settled->returns && cover->max_returns == settled->max_returns
                            && cover->lines == settled->lines && cover->stake_cents == settled->stake_cents,
                        "by cover " + cover->returns.get_str() + " of at most " + cover->max_returns.get_str());
    return 0;
}
