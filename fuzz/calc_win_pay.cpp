// CalcWinPay on fourteen pasted legs (read by EditToDec) and a pasted wager:
// the win pay is "0" or a well-formed number text that reads back, and it
// equals the product worked out exactly here, step by step as the
// calculator rounds it.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "reference/exact.h"
#include "reference/model.h"
#include "odds/entry.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"
#include "calculators/parlcalc/winpay_core.h"

#include <array>
#include <cstdint>

namespace {

using namespace kestrane;
using namespace kestrane::reference;

std::string Expected(const std::array<double, kParlayLegs>& legs, std::string_view wager, char separator)
{
    const auto stake = ModelParseDecimal(wager, separator);
    if (!stake)
        return "0";
    // A leg that does not read counts as 1. A factor of 1 changes no product
    // (each is already an extended value, so rounding it again changes nothing),
    // and most pasted legs do not read, so those steps are left out.
    mpq_class product = 1;
    for (const double x : legs) {
        if (x == 0 || x == 1)
            continue;
        product *= Exact(x);
        product = RoundExtended(product);
    }
    const mpq_class pay = RoundDouble(RoundExtended(Exact(*stake) * product));
    static const mpq_class kDoubleLimit = PowerOfTwo(1024);
    if (abs(pay) >= kDoubleLimit)
        return "0";
    const auto cents = ModelRoundToCents(ToMachineDouble(pay));
    return cents ? ModelNumberText(*cents, 15, separator) : "0";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size, kParlayLegs + 1);
    std::array<double, kParlayLegs> legs{};
    static const std::string kEmpty;
    for (size_t i = 0; i < legs.size(); ++i)
        legs[i] = EditToDec(input.field(i, kEmpty), input.separator).value;
    static const std::string kStartWager = "0";
    const std::string& wager = input.field(kParlayLegs, kStartWager);
    const std::string pay = CalcWinPay(legs, wager, input.separator);
    if (pay != "0" && input.usualSeparator()) {
        fuzz::CheckNumberText(pay, input.separator, 15);
        // Shown as it reads back: rounding and formatting again change nothing.
        const double back = ValueOrThrow(ParseDecimal(pay, input.separator));
        KESTRANE_FUZZ_CHECK(GeneralText(RoundToCents(back), input.separator) == pay, pay);
    }
    if (input.unambiguousSeparator()) {
        const std::string expected = Expected(legs, wager, input.separator);
        KESTRANE_FUZZ_CHECK(pay == expected, "wager " + fuzz::Quote(wager) + " gives " + pay + ", exact " + expected);
    }
    return 0;
}
