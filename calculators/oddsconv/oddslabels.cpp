#include "oddsconv/oddslabels.h"

#include "odds/fperror.h"
#include "odds/fraction.h"
#include "odds/notation.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"

namespace kestrane {
namespace {

const char* ExampleOf(Notation notation)
{
    switch (notation) {
    case Notation::UK: return "Example: 4/6 or 2/1";
    case Notation::EU: return "Example: 1.45 or 2,00";
    case Notation::US: break;
    }
    return "Example: +200 or -150";
}

Fraction ReadFraction(std::string_view text, Notation notation, char separator)
{
    switch (notation) {
    case Notation::UK: {
        const auto slash = text.find('/');
        const std::int32_t den = ParseInteger(text.substr(slash + 1));
        const std::int32_t num = ParseInteger(text.substr(0, slash));
        return SimplifyFrac(num, den);
    }
    case Notation::EU: return DecToFrac(ParseDecimal(text, separator));
    case Notation::US: break;
    }
    return USToFrac(ParseInteger(text));
}

// Every label is appended as soon as it is ready, so a failure part way keeps
// the labels before it.
void AppendLabels(OddsLabels& out, std::string_view text, Notation notation, Side side, char separator)
{
    const Fraction typed = ReadFraction(text, notation, separator);
    const Fraction shown = side == Side::AsTyped ? typed : Fraction{typed.den, typed.num};
    const bool repeatsTyped = side == Side::AsTyped;

    std::string eu;
    if (repeatsTyped && notation == Notation::EU) {
        eu = text;
    } else {
        const long double odds = Add(Div(shown.num, shown.den), 1);
        // From a moneyline the odds go to three digits unrounded: rounding to
        // double first would change the third digit.
        eu = notation == Notation::US ? ThreeDigitText(odds, separator)
                                      : GeneralText(RoundToCents(ToDouble(odds)), separator);
    }
    out.labels.push_back("EU Odds = " + eu);
    out.labels.push_back("UK Odds = " + IntegerText(shown.num) + "/" + IntegerText(shown.den));
    const std::string us = repeatsTyped && notation == Notation::US ? std::string(text)
                                                                    : IntegerText(UKToUS(shown.num, shown.den));
    out.labels.push_back("US Odds = " + us);
}

} // namespace

OddsLabels DescribeOdds(std::string_view text, char separator, Side side)
{
    OddsLabels out;
    if (text.empty())
        return out;
    const Notation notation = NotationOf(text);
    try {
        AppendLabels(out, text, notation, side, separator);
    } catch (const ConvertError&) {
        out.warning = InvalidValueWarning(text, ExampleOf(notation));
    } catch (const FloatError&) {
        out.warning = InvalidValueWarning(text, ExampleOf(notation));
    }
    return out;
}

} // namespace kestrane
