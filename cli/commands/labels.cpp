// convert and invert: one odds text in, the three labels of the window out.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/oddsconv/convert_core.h"
#include "calculators/oddsinverter/invert_core.h"
#include "engine/price.h"
#include "odds/notation.h"

namespace kestrane::cli {
namespace {

using Labelling = OddsLabels (*)(std::string_view, char);

template <Labelling Compute>
void Plain(const OddsText& input, char separator, Report& report)
{
    const OddsLabels result = Compute(input.text, separator);
    for (const std::string& label : result.labels)
        report.Line(label);
    if (result.warning)
        report.Message(*result.warning);
}

template <Labelling Compute>
void Result(const OddsText& input, char separator, ResultWriter& out)
{
    const OddsLabels result = Compute(input.text, separator);
    out.Texts("labels", result.labels).OptionalText("warning", result.warning);
}

// The values: the EU odds as the engine works them out, unrounded (where the
// window shows two decimals), the UK and US odds as the texts the window
// shows, and its warning.
template <Labelling Compute, engine::Side Side>
void Values(const OddsText& odds, char separator, ResultWriter& out)
{
    const OddsLabels result = Compute(odds.text, separator);
    std::optional<double> eu;
    std::optional<std::string> uk;
    std::optional<std::string> us;
    for (const std::string& label : result.labels) {
        const std::string_view text = LabelText(label);
        if (label.starts_with("UK"))
            uk = std::string(text);
        else if (label.starts_with("US"))
            us = std::string(text);
    }
    const Notation notation = NotationOf(odds.text);
    const std::optional<TypedPrice> typed =
        odds.text.empty() ? std::nullopt : ReadTyped(odds.text, notation, separator);
    if (typed) {
        const engine::PriceInput input{notation, *typed};
        const engine::PriceViews views = Side == engine::Side::AsTyped ? engine::Convert(input) : engine::Invert(input);
        if (views.Has(engine::PriceStep::EU))
            eu = static_cast<double>(views.eu);
    }
    out.Value("eu", eu).OptionalText("uk", uk).OptionalText("us", us).OptionalText("warning", result.warning);
}

CsvForm ValuesSheet()
{
    return {{}, {CsvOne("eu"), CsvOne("uk"), CsvOne("us"), CsvOne("warning")}};
}

// The labels in write order are EU, UK, US, whichever were written.
CsvForm Sheet()
{
    return {{"odds"}, {CsvList("labels", {"eu", "uk", "us"}), CsvOne("warning")}};
}

// TEXT...: each text one calculation.
Arguments EachOddsText()
{
    return {.name = "TEXT", .help = "an odds text: EU (1.45), UK (4/6) or US (+200, -150)"};
}

} // namespace

const Command& ConvertCommand()
{
    static const Command command{
        "convert", "Odds Converter: a price in all three notations", {""},
        EachOddsText(), Bound<BindOddsText, Plain<ConvertOdds>, Report>,
        Bound<BindOddsText, Result<ConvertOdds>, ResultWriter>, Sheet(),
        Bound<BindOddsText, Values<ConvertOdds, engine::Side::AsTyped>, ResultWriter>, ValuesSheet(), true,
    };
    return command;
}

const Command& InvertCommand()
{
    static const Command command{
        "invert", "Odds Inverter: the other side of a two-way price", {""},
        EachOddsText(), Bound<BindOddsText, Plain<InvertOdds>, Report>,
        Bound<BindOddsText, Result<InvertOdds>, ResultWriter>, Sheet(),
        Bound<BindOddsText, Values<InvertOdds, engine::Side::Other>, ResultWriter>, ValuesSheet(), true,
    };
    return command;
}

} // namespace kestrane::cli
