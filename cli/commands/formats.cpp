// formats: a price in every odds format: EU, UK and US as the Odds Converter
// shows them, the Hong Kong, Malay and Indonesian odds, the implied
// probability and the nearest fraction that bookmakers quote. A price may
// also come in one of the Asian formats or as an implied probability.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/exacttext.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "calculators/oddsconv/convert_core.h"
#include "odds/asianodds.h"
#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/euoddstext.h"
#include "odds/exchange/quoted.h"
#include "odds/inputerror.h"
#include "odds/parse.h"

#include <algorithm>

namespace kestrane::cli {
namespace {

// Fields: the price, then the format it is in ("" for EU, UK or US odds as typed).
enum Field { kText, kFrom };

struct Formats {
    std::optional<double> eu;
    std::string eu_label;        // the plain line of the EU odds
    std::optional<std::string> uk, us;
    std::optional<AsianOdds> asian;
    std::optional<std::string> quoted; // "4/6"
    std::optional<std::string> warning;
};

// The value after the converter label's "UK Odds = " or "US Odds = ".
std::optional<std::string> LabelValue(const OddsLabels& converted, std::size_t index)
{
    if (index >= converted.labels.size())
        return std::nullopt;
    const std::string& label = converted.labels[index];
    return label.substr(label.find(" = ") + 3);
}

// The price as typed, and the format it is in: none for EU, UK or US odds,
// which the converter reads as its field; the format's name as given, for
// the messages.
struct FormatsInput {
    std::string_view text;
    std::optional<AsianFormat> from;
    std::string_view from_name;
};

// An empty price is refused before an unknown format.
//   {"0.85", "hk"} -> {"0.85", HongKong, "hk"}   {"4/6", ""} -> {"4/6", none, ""}
//   {"", "x"} -> Input "no price given"   {"1", "x"} -> an Input error naming the format
FormatsInput Bind(const Fields& fields)
{
    if (fields[kText].empty())
        throw InputException("no price given");
    FormatsInput input{fields[kText], std::nullopt, fields[kFrom]};
    if (!input.from_name.empty()) {
        input.from = AsianFormatNamed(input.from_name);
        if (!input.from)
            throw InputException("the format " + Quoted(input.from_name) + " is not hk, malay, indo or implied");
    }
    return input;
}

// EU odds from a price in another format, as the text that the converter reads.
double FromAsian(const FormatsInput& input, char separator, std::string& eu_text)
{
    const auto value = ParseDecimal(input.text, separator);
    const std::optional<double> eu = value ? DecimalFromAsian(*input.from, *value) : std::nullopt;
    if (!eu)
        throw InputException(Quoted(input.text) + " is not a price in " + std::string(input.from_name) + " odds");
    eu_text = EuOddsText(*eu);
    return *eu;
}

Formats Calculate(const FormatsInput& input, char separator)
{
    Formats formats;
    std::string typed(input.text);
    if (input.from) {
        formats.eu = FromAsian(input, separator, typed);
        std::string shown = typed;
        std::replace(shown.begin(), shown.end(), '.', separator);
        formats.eu_label = "EU Odds = " + shown;
    } else {
        const OddsEntry entry = EditToDec(input.text, separator);
        if (!entry.warning)
            formats.eu = entry.value;
    }
    const OddsLabels converted = ConvertOdds(typed, separator);
    if (formats.eu_label.empty() && !converted.labels.empty())
        formats.eu_label = converted.labels[0];
    formats.uk = LabelValue(converted, 1);
    formats.us = LabelValue(converted, 2);
    formats.warning = converted.warning;
    if (formats.eu && *formats.eu > 1) {
        formats.asian = AsianFromDecimal(*formats.eu);
        formats.quoted = exchange::QuotedText(*formats.eu);
    } else if (!formats.warning) {
        formats.warning = std::string(input.text) + " is not above 1: no Hong Kong, Malay or Indonesian odds";
    }
    return formats;
}

std::optional<double> Member(const std::optional<AsianOdds>& asian, double AsianOdds::*member)
{
    return asian ? std::optional<double>((*asian).*member) : std::nullopt;
}

void Plain(const FormatsInput& input, char separator, Report& report)
{
    const Formats formats = Calculate(input, separator);
    if (!formats.eu_label.empty())
        report.Line(formats.eu_label);
    if (formats.uk)
        report.Line("UK Odds = " + *formats.uk);
    if (formats.us)
        report.Line("US Odds = " + *formats.us);
    if (formats.asian) {
        report.Line("HK Odds = " + MoneyText(formats.asian->hk, separator));
        report.Line("Malay Odds = " + MoneyText(formats.asian->malay, separator));
        report.Line("Indo Odds = " + MoneyText(formats.asian->indo, separator));
        report.Line("Implied Probability (%) = " + MoneyText(formats.asian->implied, separator));
    }
    if (formats.quoted)
        report.Line("UK Quoted Odds = " + *formats.quoted);
    if (formats.warning)
        report.Message(*formats.warning);
}

void Result(const FormatsInput& input, char separator, ResultWriter& out)
{
    const Formats formats = Calculate(input, separator);
    out.Number("eu", ExactTextOrNull(formats.eu))
        .OptionalText("uk", formats.uk)
        .OptionalText("us", formats.us)
        .Number("hk", ExactTextOrNull(Member(formats.asian, &AsianOdds::hk)))
        .Number("malay", ExactTextOrNull(Member(formats.asian, &AsianOdds::malay)))
        .Number("indo", ExactTextOrNull(Member(formats.asian, &AsianOdds::indo)))
        .Number("implied", ExactTextOrNull(Member(formats.asian, &AsianOdds::implied)))
        .OptionalText("quoted", formats.quoted)
        .OptionalText("warning", formats.warning);
}

// TEXT...: each text one price; --from names the format they are all in.
Arguments PlainArguments()
{
    return {
        .name = "TEXT",
        .help = "a price: EU (1.45), UK (4/6) or US (+200, -150), or as --from says",
        .first = kText,
        .options = {{
            .flag = "--from",
            .field = kFrom,
            .help = "the format of the prices given",
            .choices = {"hk", "malay", "indo", "implied"},
        }},
    };
}

void Values(const FormatsInput& input, char separator, ResultWriter& out)
{
    const Formats formats = Calculate(input, separator);
    out.Value("eu", formats.eu)
        .OptionalText("uk", formats.uk)
        .OptionalText("us", formats.us)
        .Value("hk", Member(formats.asian, &AsianOdds::hk))
        .Value("malay", Member(formats.asian, &AsianOdds::malay))
        .Value("indo", Member(formats.asian, &AsianOdds::indo))
        .Value("implied", Member(formats.asian, &AsianOdds::implied))
        .OptionalText("quoted", formats.quoted)
        .OptionalText("warning", formats.warning);
}

} // namespace

const Command& FormatsCommand()
{
    static const Command command{
        "formats",
        "Every odds format: EU, UK, US, Hong Kong, Malay, Indonesian, the implied probability and the quoted UK odds",
        {"", ""},
        PlainArguments(), Bound<Bind, Plain, Report>, Bound<Bind, Result, ResultWriter>,
        {{"odds", "from"},
         {CsvOne("eu"), CsvOne("uk"), CsvOne("us"), CsvOne("hk"), CsvOne("malay"), CsvOne("indo"), CsvOne("implied"),
          CsvOne("quoted"), CsvOne("warning")}},
        Bound<Bind, Values, ResultWriter>,
        {{},
         {CsvOne("eu"), CsvOne("uk"), CsvOne("us"), CsvOne("hk"), CsvOne("malay"), CsvOne("indo"), CsvOne("implied"),
          CsvOne("quoted"), CsvOne("warning")}},
    };
    return command;
}

} // namespace kestrane::cli
