// fair: a book's fair probabilities and odds with the bookmaker's margin taken
// out by one of the known methods.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/fields.h"
#include "cli/jsonout.h"
#include "cli/report.h"

#include "odds/fperror.h"
#include "odds/margin/fairodds.h"
#include "odds/margin/prices.h"
#include "odds/numtext.h"
#include "odds/rounding.h"

#include <CLI/CLI.hpp>

namespace kestrane::cli {
namespace {

// Fields: the method's name, then up to kMostPrices prices.
constexpr std::size_t kFirstPrice = 1;

MarginMethod MethodOf(const std::string& name)
{
    if (const auto method = MarginMethodNamed(name))
        return *method;
    throw LineError("the method must be one of " + std::string(MarginMethodNames()) + ", not \"" + name + "\"");
}

// The prices given: the fields after the method up to the last one not empty.
PricesRead ReadBook(const Fields& fields, char separator)
{
    std::size_t end = fields.size();
    while (end > kFirstPrice && fields[end - 1].empty())
        --end;
    return ReadPrices(std::span(fields).subspan(kFirstPrice, end - kFirstPrice), separator);
}

// x with two decimals, rounded as every displayed result is: 50 -> "50.00",
// 38.925 -> "38.93". A value too large to round to cents is shown as it is.
std::string TwoDecimalText(double x, char separator)
{
    std::string text;
    try {
        text = GeneralText(RoundToCents(x), separator);
    } catch (const FloatError&) {
        return GeneralText(x, separator);
    }
    if (text.find('E') != std::string::npos)
        return text;
    const std::size_t mark = text.find(separator);
    if (mark == std::string::npos)
        return text + separator + "00";
    return text + std::string(2 - (text.size() - mark - 1), '0');
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const MarginMethod method = MethodOf(fields[0]);
    const PricesRead book = ReadBook(fields, separator);
    if (book.error) {
        report.Message(*book.error);
        return;
    }
    const FairBook fair = FairOdds(method, book.prices);
    for (std::size_t i = 0; i < fair.probabilities.size(); ++i) {
        report.Line("Outcome " + std::to_string(i + 1) + ": probability "
                    + TwoDecimalText(fair.probabilities[i] * 100, separator) + " %, fair odds "
                    + TwoDecimalText(fair.fair_odds[i], separator));
    }
    report.Line("Margin = " + TwoDecimalText(fair.margin * 100, separator) + " %");
    if (fair.parameter)
        report.Line(std::string(MarginParameterName(method)) + " = " + GeneralText(*fair.parameter, separator));
    if (fair.error)
        report.Message(std::string(MarginMethodName(method)) + ": " + *fair.error);
}

void JsonLine(const Fields& fields, char separator, std::string& line)
{
    const MarginMethod method = MethodOf(fields[0]);
    const PricesRead book = ReadBook(fields, separator);
    if (book.error)
        throw LineError(*book.error);
    const FairBook fair = FairOdds(method, book.prices);
    JsonObject object(line);
    if (fair.error)
        object.Number("probabilities", "null").Number("fair_odds", "null");
    else
        object.Numbers("probabilities", fair.probabilities).Numbers("fair_odds", fair.fair_odds);
    object.Number("margin", ExactText(fair.margin))
        .Number("parameter", fair.parameter ? ExactText(*fair.parameter) : "null")
        .OptionalText("error", fair.error)
        .End();
}

void Declare(CLI::App& sub, const Command& self, std::vector<Fields>& runs)
{
    Fields& fields = DeclareOneRun(sub, self, runs, kFirstPrice, "ODDS",
                                   "the book's 2 to 30 prices in any notation: EU (1.45), UK (4/6) or US (+200, -150)",
                                   false);
    const CLI::Validator known_method(
        [](std::string& text) {
            return MarginMethodNamed(text) ? std::string() : "not one of " + std::string(MarginMethodNames());
        },
        "M");
    sub.add_option("--method", fields[0], "how the margin is taken out: " + std::string(MarginMethodNames()))
        ->check(known_method)
        ->capture_default_str();
}

} // namespace

const Command& FairCommand()
{
    static const Command command{
        "fair",
        "Fair odds: a book's probabilities and odds with the bookmaker's margin taken out",
        [] {
            std::vector<std::string> texts(kFirstPrice + kMostPrices);
            texts[0] = "basic";
            return texts;
        }(),
        Declare,
        Plain,
        JsonLine,
    };
    return command;
}

} // namespace kestrane::cli
