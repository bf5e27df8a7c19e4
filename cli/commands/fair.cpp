// fair: a book's fair probabilities and odds with the bookmaker's margin taken
// out by one of the known methods.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/exacttext.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/values.h"
#include "cli/report.h"

#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/inputerror.h"
#include "odds/margin/fairodds.h"
#include "odds/numtext.h"

#include <array>
#include <span>
#include <string>

namespace kestrane::cli {
namespace {

// Fields: the method's name, then up to kMostPrices prices.
constexpr std::size_t kFirstPrice = 1;

MarginMethod MethodOf(const std::string& name)
{
    if (const auto method = MarginMethodNamed(name))
        return *method;
    throw InputException("the method must be one of " + std::string(MarginMethodNames()) + ", not " + Quoted(name));
}

// The names prices go by in messages: "price 1" ... "price 30".
const std::array<std::string, kMostPrices + 1>& PriceNames()
{
    static const std::array<std::string, kMostPrices + 1> names = [] {
        std::array<std::string, kMostPrices + 1> made;
        for (std::size_t i = 1; i < made.size(); ++i)
            made[i] = "price " + std::to_string(i);
        return made;
    }();
    return names;
}

// The book's 2 to 30 prices, then the method: the prices are the fields after
// the method up to the last one not empty. A price that cannot be used is a
// an Input error naming it; a record refused for its book and its method names the
// book. The prices stay in the input itself, so a book costs no
// allocation.
//   {"basic", "4/6", "+200", "", ...} -> {Basic, {1.6666666666666667, 3}}
struct FairInput {
    MarginMethod method{};
    std::array<double, kMostPrices> prices;
    std::size_t count = 0;

    std::span<const double> Book() const { return {prices.data(), count}; }
};

FairInput Bind(const Fields& fields, char separator)
{
    FairInput input;
    std::size_t end = fields.size();
    while (end > kFirstPrice && fields[end - 1].empty())
        --end;
    input.count = end - kFirstPrice;
    if (input.count < kFewestPrices || input.count > kMostPrices)
        throw InputException("a book needs " + std::to_string(kFewestPrices) + " to " + std::to_string(kMostPrices)
                        + " prices, not " + std::to_string(input.count));
    for (std::size_t i = kFirstPrice; i < end; ++i)
        input.prices[i - kFirstPrice] = ValueOrThrow(ReadPrice(fields[i], PriceNames()[i], separator));
    input.method = MethodOf(fields[0]);
    return input;
}

void Plain(const FairInput& input, char separator, Report& report)
{
    const MarginMethod method = input.method;
    const FairBook fair = FairOdds(method, input.Book());
    for (std::size_t i = 0; i < fair.probabilities.size(); ++i) {
        report.Line("Outcome " + std::to_string(i + 1) + ": probability "
                    + TwoDecimalText(fair.probabilities[i] * 100, separator) + " %, fair odds "
                    + TwoDecimalText(fair.fair_odds[i], separator));
    }
    report.Line("Margin = " + TwoDecimalText(fair.margin * 100, separator) + " %");
    if (fair.parameter)
        report.Line(std::string(MarginParameterName(method)) + " = " + GeneralText(*fair.parameter, separator));
    if (fair.error)
        report.Message("No valid probabilities by " + std::string(MarginMethodName(method)) + ": " + *fair.error);
}

void Result(const FairInput& input, char, ResultWriter& out)
{
    const FairBook fair = FairOdds(input.method, input.Book());
    if (fair.error)
        out.Number("probabilities", "null").Number("fair_odds", "null");
    else
        out.Numbers("probabilities", fair.probabilities).Numbers("fair_odds", fair.fair_odds);
    // The two texts in space of their own: each is too long for a string to hold without allocating.
    ExactTextSpace margin;
    ExactTextSpace parameter;
    out.Number("margin", ExactText(fair.margin, margin))
        .Number("parameter", fair.parameter ? ExactText(*fair.parameter, parameter) : "null")
        .OptionalText("error", fair.error);
}

CsvForm Sheet()
{
    return {
        CsvNames({"method"}, "odds", kMostPrices),
        {
            CsvList("probabilities", CsvNumbered("probability", kMostPrices)),
            CsvList("fair_odds", CsvNumbered("fair_odds", kMostPrices)),
            CsvOne("margin"),
            CsvOne("parameter"),
            CsvOne("error"),
        },
    };
}

std::string UnknownMethod(const std::string& text)
{
    return MarginMethodNamed(text) ? std::string() : "not one of " + std::string(MarginMethodNames());
}

Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "ODDS",
        .help = "the book's 2 to 30 prices in any notation: EU (1.45), UK (4/6) or US (+200, -150)",
        .first = kFirstPrice,
        .options = {{
            .flag = "--method",
            .field = 0,
            .help = "how the margin is taken out: " + std::string(MarginMethodNames()),
            .show_default = true,
            .check = UnknownMethod,
            .check_name = "M",
        }},
    };
}

void Values(const FairInput& input, char, ResultWriter& out)
{
    const FairBook fair = FairOdds(input.method, input.Book());
    if (fair.error)
        out.Value("probabilities", std::nullopt).Value("fair_odds", std::nullopt);
    else
        out.Values("probabilities", fair.probabilities).Values("fair_odds", fair.fair_odds);
    out.Value("margin", fair.margin).Value("parameter", fair.parameter).OptionalText("error", fair.error);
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
        PlainArguments(),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        Sheet(),
        Bound<Bind, Values, ResultWriter>,
        Sheet(),
    };
    return command;
}

} // namespace kestrane::cli
