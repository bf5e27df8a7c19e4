#include "engine/price.h"

#include "odds/fperror.h"

namespace kestrane::engine {
namespace {

// The fraction a price stands for, in lowest terms as its notation reduces it.
Fraction TypedFraction(const PriceInput& input)
{
    switch (input.notation) {
    case Notation::UK: return SimplifyFrac(input.typed.uk.num, input.typed.uk.den);
    case Notation::EU: return DecToFrac(input.typed.eu);
    case Notation::US: break;
    }
    return USToFrac(input.typed.us);
}

// What dividing `dividend` by zero fails with, as Div reports it.
Error ZeroDivisor(std::int32_t dividend)
{
    return {ErrorKind::Arithmetic, dividend == 0 ? kInvalidOperation : kDivisionByZero};
}

PriceViews Views(const PriceInput& input, Side side)
{
    PriceViews views;
    PriceStep at = PriceStep::Fraction;
    const bool asTyped = side == Side::AsTyped;
    try {
        const Fraction typed = TypedFraction(input);
        const Fraction shown = asTyped ? typed : Fraction{typed.den, typed.num};

        at = PriceStep::EU;
        if (asTyped && input.notation == Notation::EU) {
            views.eu = input.typed.eu;
        } else {
            // The zero divisors are found before dividing, so that the usual
            // failing prices (1/0, 0/5, 1.0) cost no exception.
            if (shown.den == 0) {
                views.stopped = Stop<PriceStep>{at, 0, ZeroDivisor(shown.num)};
                return views;
            }
            views.eu = Add(Div(shown.num, shown.den), 1);
        }

        at = PriceStep::UK;
        views.uk = shown;

        at = PriceStep::US;
        if (asTyped && input.notation == Notation::US) {
            views.us = input.typed.us;
        } else {
            // UKToUS divides by the smaller member, whatever the other one is.
            const bool numSmaller = shown.num < shown.den;
            if ((numSmaller ? shown.num : shown.den) == 0) {
                views.stopped = Stop<PriceStep>{at, 0, ZeroDivisor(numSmaller ? shown.den : shown.num)};
                return views;
            }
            views.us = UKToUS(shown.num, shown.den);
        }
    } catch (const ErrorException& e) {
        views.stopped = Stop<PriceStep>{at, 0, {ErrorKind::Arithmetic, e.what()}};
    }
    return views;
}

} // namespace

PriceViews Convert(const PriceInput& input)
{
    return Views(input, Side::AsTyped);
}

PriceViews Invert(const PriceInput& input)
{
    return Views(input, Side::Other);
}

} // namespace kestrane::engine
