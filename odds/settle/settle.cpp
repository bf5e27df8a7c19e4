#include "odds/settle/settle.h"

#include "odds/settle/cover.h"
#include "odds/settle/factor.h"

namespace kestrane {
namespace {

// One half (win or place) of every line, over one denominator: the product of
// the legs' denominators. A line's term is its legs' numerators times the
// other legs' denominators, so that term / denominator is its product.
struct Half {
    HalfSums sums;
    std::vector<mpz_class> terms; // line by line, where the working is asked for
};

Half SettleHalf(const std::vector<LegSet>& lines, const std::vector<Factor>& factors, bool keep_terms)
{
    Half half;
    for (const Factor& factor : factors)
        half.sums.denominator *= factor.den;
    mpz_class term;
    for (const LegSet legs : lines) {
        term = 1;
        bool open = false;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            if ((legs >> i & 1u) != 0) {
                term *= factors[i].num;
                open = open || factors[i].open;
            } else {
                term *= factors[i].den;
            }
        }
        // A line with a lost leg is settled whatever its open legs do.
        const bool settled = !open || term == 0;
        half.sums.max_returns += term;
        if (settled)
            half.sums.returns += term;
        if (keep_terms)
            half.terms.push_back(term);
    }
    return half;
}

// The working, line by line: the win half's lines, then the place half's.
void AddWorking(const std::vector<LegSet>& lines, const std::vector<Factor>& factors, const Half& half,
                const mpq_class& unit, bool place, std::vector<SettledLine>& working)
{
    for (std::size_t n = 0; n < lines.size(); ++n) {
        bool open = false;
        for (std::size_t i = 0; i < factors.size(); ++i)
            open = open || ((lines[n] >> i & 1u) != 0 && factors[i].open);
        mpq_class value(half.terms[n], half.sums.denominator);
        value.canonicalize();
        working.push_back({lines[n], place, !open || value == 0, value * unit});
    }
}

// The settlement line by line, written into `settlement` where its Result holds it.
Status SumLineByLine(const Slip& slip, bool working, Settlement& settlement)
{
    const std::vector<LegSet> lines = LinesOf(*slip.type, static_cast<int>(slip.legs.size()));
    settlement.lines = static_cast<int>(lines.size());
    Result<std::vector<Factor>> win_factors = SlipFactors(slip, false);
    if (!win_factors.ok())
        return Fail(std::move(win_factors).error());
    Result<std::vector<Factor>> place_factors = slip.terms ? SlipFactors(slip, true) : std::vector<Factor>{};
    if (!place_factors.ok())
        return Fail(std::move(place_factors).error());
    const std::vector<Factor>& win = *win_factors;
    const std::vector<Factor>& place = *place_factors;
    const Half win_half = SettleHalf(lines, win, working);
    // A win-only slip's place half is nothing: no lines, over 1.
    const Half place_half = slip.terms ? SettleHalf(lines, place, working) : Half{};
    SettleMoney(slip, win_half.sums, place_half.sums, settlement);
    if (working) {
        AddWorking(lines, win, win_half, slip.unit_stake, false, settlement.working);
        if (slip.terms)
            AddWorking(lines, place, place_half, slip.unit_stake, true, settlement.working);
    }
    return Ok();
}

} // namespace

Result<Settlement> Settle(const Slip& slip, bool working)
{
    return working ? SettleLineByLine(slip, true) : SettleByCover(slip);
}

Result<Settlement> SettleLineByLine(const Slip& slip, bool working)
{
    return Filled<Settlement>([&](Settlement& settlement) { return SumLineByLine(slip, working, settlement); });
}

} // namespace kestrane
