#pragma once
// The Odds Converter's and the Odds Inverter's engine: one typed price in the
// three notations, or the other side of that two-way price.

#include "engine/stop.h"
#include "odds/fraction.h"
#include "odds/notation.h"

#include <cstdint>
#include <optional>

namespace kestrane::engine {

enum class Side {
    AsTyped, // the typed price itself
    Other,   // the other side of the bet: the fraction n/d used upside down, d/n
};

// A price as it was typed: its notation and what that notation read
// (ReadTyped), the fraction not yet reduced.
struct PriceInput {
    Notation notation = Notation::EU;
    TypedPrice typed;
};

// The steps in the order the figures are worked out: the price's fraction,
// the EU odds, the UK fraction, the US moneyline.
enum class PriceStep { Fraction, EU, UK, US };

// The price in the three notations, each figure set when the step before the
// stop reached it.
//   eu: 1 + n/d in extended precision, unrounded; for an EU price as typed,
//       the typed value itself (no division is made)
//   uk: the fraction shown (reduced as its notation reduces it)
//   us: the moneyline of uk; for a US price as typed, the typed moneyline
struct PriceViews {
    long double eu = 0;
    Fraction uk;
    std::int32_t us = 0;
    std::optional<Stop<PriceStep>> stopped;

    // Whether the figure of `step` was worked out.
    //   {stopped at US}.Has(PriceStep::UK) -> true    {stopped at US}.Has(PriceStep::US) -> false
    bool Has(PriceStep step) const { return !stopped || step < stopped->step; }
};

// The typed price in the three notations. The fraction of a UK price is
// reduced by SimplifyFrac, of an EU price by DecToFrac, of a US price by
// USToFrac; a failure at a step keeps the figures before it.
//   Convert({UK, uk 4/6})  -> eu 1.6666..., uk 2/3, us -150
//   Convert({US, us +200}) -> eu 3, uk 2/1, us 200 (repeats the typed moneyline)
//   Convert({EU, eu 1.0})  -> eu 1 (typed), uk 0/1, stopped at US: "Floating point division by zero"
//   Convert({UK, uk 1/0})  -> stopped at EU: "Floating point division by zero"
//   Convert({EU, eu 3e6})  -> stopped at Fraction: "Invalid floating point operation"
PriceViews Convert(const PriceInput& input);

// The other side of the typed price: its fraction n/d taken as d/n, then as Convert.
//   Invert({UK, uk 4/6}) -> eu 2.5, uk 3/2, us 150
//   Invert({UK, uk 5/0}) -> eu 1, uk 0/5, stopped at US: "Floating point division by zero"
PriceViews Invert(const PriceInput& input);

} // namespace kestrane::engine
