#include "calculators/common/oddslabels_core.h"

#include "odds/fperror.h"
#include "odds/fraction.h"
#include "odds/notation.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <initializer_list>

namespace kestrane {
namespace {

constexpr NotationExamples kExamples{"Example: 4/6 or 2/1", "Example: 1.45 or 2,00", "Example: +200 or -150"};

// The typed price as a fraction, or nothing when the text does not read in
// its notation.
std::optional<Fraction> ReadFraction(std::string_view text, Notation notation, char separator)
{
    const auto price = ReadTyped(text, notation, separator);
    if (!price)
        return std::nullopt;
    switch (notation) {
    case Notation::UK: return SimplifyFrac(price->uk.num, price->uk.den);
    case Notation::EU: return DecToFrac(price->eu);
    case Notation::US: break;
    }
    return USToFrac(price->us);
}

// The parts joined in one allocation at most.
std::string Label(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    std::string label;
    label.reserve(size);
    for (const std::string_view part : parts)
        label += part;
    return label;
}

// UKToUS divides by the smaller member of the fraction, and fails when that
// is zero whatever the other one is.
bool HasMoneyline(Fraction f)
{
    return (f.num < f.den ? f.num : f.den) != 0;
}

// Every label is appended as soon as it is ready, so a failure part way keeps
// the labels before it. False when the text does not read or a step has no
// value.
bool AppendLabels(OddsLabels& out, std::string_view text, Notation notation, Side side, char separator)
{
    const auto typed = ReadFraction(text, notation, separator);
    if (!typed)
        return false;
    const Fraction shown = side == Side::AsTyped ? *typed : Fraction{typed->den, typed->num};
    const bool repeatsTyped = side == Side::AsTyped;
    out.labels.reserve(3);

    if (repeatsTyped && notation == Notation::EU) {
        out.labels.push_back(Label({"EU Odds = ", text}));
    } else {
        // A zero divisor fails the division whatever the dividend. Both zero
        // divisors are checked before dividing, so that the usual failing
        // prices (1/0, 0/5, 1.0) cost no exception.
        if (shown.den == 0)
            return false;
        const long double odds = Add(Div(shown.num, shown.den), 1);
        // From a moneyline the odds go to three digits unrounded: rounding to
        // double first would change the third digit.
        const std::string eu = notation == Notation::US ? ThreeDigitText(odds, separator)
                                                        : GeneralText(RoundToCents(ToDouble(odds)), separator);
        out.labels.push_back(Label({"EU Odds = ", eu}));
    }
    out.labels.push_back(Label({"UK Odds = ", IntegerText(shown.num), "/", IntegerText(shown.den)}));
    if (repeatsTyped && notation == Notation::US) {
        out.labels.push_back(Label({"US Odds = ", text}));
    } else {
        if (!HasMoneyline(shown))
            return false;
        out.labels.push_back(Label({"US Odds = ", IntegerText(UKToUS(shown.num, shown.den))}));
    }
    return true;
}

} // namespace

OddsLabels DescribeOdds(std::string_view text, char separator, Side side)
{
    OddsLabels out;
    if (text.empty())
        return out;
    const Notation notation = NotationOf(text);
    try {
        if (AppendLabels(out, text, notation, side, separator))
            return out;
    } catch (const FloatError&) {
        // A division by zero or a figure beyond range part way: the labels
        // written so far stay.
    }
    out.warning = InvalidValueWarning(text, ExampleOf(notation, kExamples));
    return out;
}

} // namespace kestrane
