#include "calculators/common/oddslabels_core.h"

#include "odds/notation.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <initializer_list>

namespace kestrane {
namespace {

constexpr NotationExamples kExamples{"Example: 4/6 or 2/1", "Example: 1.45 or 2,00", "Example: +200 or -150"};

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

// The labels of every figure the engine worked out, in write order. False
// when it stopped before the last.
bool AppendLabels(OddsLabels& out, std::string_view text, Notation notation, const engine::PriceViews& views,
                  engine::Side side, char separator)
{
    using engine::PriceStep;
    const bool repeatsTyped = side == engine::Side::AsTyped;
    out.labels.reserve(3);
    if (!views.Has(PriceStep::EU))
        return false;
    if (repeatsTyped && notation == Notation::EU) {
        out.labels.push_back(Label({"EU Odds = ", text}));
    } else {
        // From a moneyline the odds go to three digits unrounded: rounding to
        // double first would change the third digit.
        const std::string eu = notation == Notation::US ? ThreeDigitText(views.eu, separator)
                                                        : GeneralText(RoundToCents(ToDouble(views.eu)), separator);
        out.labels.push_back(Label({"EU Odds = ", eu}));
    }
    out.labels.push_back(Label({"UK Odds = ", IntegerText(views.uk.num), "/", IntegerText(views.uk.den)}));
    if (!views.Has(PriceStep::US))
        return false;
    if (repeatsTyped && notation == Notation::US)
        out.labels.push_back(Label({"US Odds = ", text}));
    else
        out.labels.push_back(Label({"US Odds = ", IntegerText(views.us)}));
    return true;
}

} // namespace

OddsLabels DescribeOdds(std::string_view text, char separator, engine::Side side)
{
    OddsLabels out;
    if (text.empty())
        return out;
    const Notation notation = NotationOf(text);
    if (const std::optional<TypedPrice> typed = ReadTyped(text, notation, separator)) {
        const engine::PriceInput input{notation, *typed};
        const engine::PriceViews views = side == engine::Side::AsTyped ? engine::Convert(input) : engine::Invert(input);
        if (AppendLabels(out, text, notation, views, side, separator))
            return out;
    }
    out.warning = InvalidValueWarning(text, ExampleOf(notation, kExamples));
    return out;
}

} // namespace kestrane
