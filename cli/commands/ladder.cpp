// ladder: a price on the exchange's tick ladder and as the nearest fraction
// that bookmakers quote; a step of some ticks along the ladder, and the ticks
// between two prices.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/cents.h"
#include "odds/error.h"
#include "odds/exchange/ladder.h"
#include "odds/exchange/price.h"
#include "odds/exchange/quoted.h"
#include "odds/inputerror.h"

#include <charconv>

namespace kestrane::cli {
namespace {

using exchange::Direction;

// Fields: the price, the direction to snap it, the ticks to step from it,
// a second price to count the ticks to.
enum Field { kPrice, kDirection, kTicks, kTo };

struct Prices {
    std::optional<int> exchange;        // hundredths
    std::optional<std::string> quoted;  // "4/6"
    std::optional<int> stepped;         // hundredths
    std::optional<int> ticks;
    std::string exchange_missing, quoted_missing; // why there is none
};

Direction ReadDirection(const std::string& text)
{
    if (text == "nearest")
        return Direction::kNearest;
    if (text == "up")
        return Direction::kUp;
    if (text == "down")
        return Direction::kDown;
    throw InputException("the direction " + Quoted(text) + " is not nearest, up or down");
}

// The ticks as a whole number, or why they are not one.
//   ReadTicks("-2") -> -2   ReadTicks("1.5") -> Input error "the ticks \"1.5\" are not a whole number"
kestrane::Result<int> ReadTicks(const std::string& text)
{
    int ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return Fail(ErrorKind::Input, "the ticks " + Quoted(text) + " are not a whole number");
    return ticks;
}

// The exchange price of a field in `direction`; an Input error when there is none.
int Snapped(const std::string& text, const std::string& name, Direction direction, char separator)
{
    const exchange::Price price = ValueOrThrow(exchange::ReadExchangePrice(text, name, separator));
    const Result<int> snapped = exchange::SnapToLadder(price, direction);
    if (!snapped)
        throw InputException(name + " " + Quoted(text) + ": " + snapped.error().message);
    return *snapped;
}

// The price read exactly (and as typed, for the messages), the direction as
// the enum, the ticks as a whole number where given; the second price as
// typed, read on the ladder beside the first. Ticks that are no whole number
// are refused only once the price is known to be on the ladder, so that a
// record refused for both names the price.
struct LadderInput {
    std::string_view price_text;
    exchange::Price price;
    Direction direction = Direction::kNearest;
    std::optional<kestrane::Result<int>> ticks;
    std::string_view to;
};

//   {"4.13", "up", "3", ""} -> {"4.13", 4.13, kUp, 3, ""}   {"4.13", "nearest", "x"} -> ticks: why "x" is none
LadderInput Bind(const Fields& fields, char separator)
{
    LadderInput input;
    input.price_text = fields[kPrice];
    input.price = ValueOrThrow(exchange::ReadExchangePrice(fields[kPrice], "the price", separator));
    input.direction = ReadDirection(fields[kDirection]);
    if (!fields[kTicks].empty())
        input.ticks = ReadTicks(fields[kTicks]);
    input.to = fields[kTo];
    return input;
}

Prices Calculate(const LadderInput& input, char separator)
{
    Prices prices;
    if (const Result<int> snapped = exchange::SnapToLadder(input.price, input.direction))
        prices.exchange = *snapped;
    else
        prices.exchange_missing = snapped.error().message;
    if (const Result<exchange::QuotedPrice> quote = exchange::QuotedFor(input.price, input.direction))
        prices.quoted = std::to_string(quote->num) + "/" + std::to_string(quote->den);
    else
        prices.quoted_missing = quote.error().message;
    if (!prices.exchange && !prices.quoted)
        throw InputException("the price " + Quoted(input.price_text) + " lies off every ladder: " + prices.exchange_missing);
    if ((input.ticks || !input.to.empty()) && !prices.exchange)
        throw InputException("the price " + Quoted(input.price_text) + ": " + prices.exchange_missing);
    if (input.ticks)
        prices.stepped = ValueOrThrow(exchange::StepTicks(*prices.exchange, ValueOrThrow(*input.ticks)));
    if (!input.to.empty())
        prices.ticks = ValueOrThrow(exchange::TicksBetween(
            *prices.exchange, Snapped(std::string(input.to), "the second price", input.direction, separator)));
    return prices;
}

std::optional<std::string> PriceText(const std::optional<int>& hundredths, char separator)
{
    return hundredths ? std::optional<std::string>(CentsText(*hundredths, separator)) : std::nullopt;
}

void Plain(const LadderInput& input, char separator, Report& report)
{
    const Prices prices = Calculate(input, separator);
    if (prices.exchange)
        report.Line("Exchange = " + CentsText(*prices.exchange, separator));
    if (prices.quoted)
        report.Line("Quoted = " + *prices.quoted);
    if (prices.stepped)
        report.Line("Stepped = " + CentsText(*prices.stepped, separator));
    if (prices.ticks)
        report.Line("Ticks = " + std::to_string(*prices.ticks));
    if (!prices.exchange)
        report.Message("No exchange price: " + prices.exchange_missing);
    if (!prices.quoted)
        report.Message("No quoted price: " + prices.quoted_missing);
}

void Result(const LadderInput& input, char separator, ResultWriter& out)
{
    const Prices prices = Calculate(input, separator);
    out.OptionalText("exchange", PriceText(prices.exchange, separator))
        .OptionalText("quoted", prices.quoted)
        .OptionalText("stepped", PriceText(prices.stepped, separator))
        .Number("ticks", prices.ticks ? std::to_string(*prices.ticks) : "null")
        .OptionalText("error", std::nullopt);
}

// PRICE...: each its own run; the options apply to every one.
Arguments PlainArguments()
{
    return {
        .name = "PRICE",
        .help = "a price in any notation",
        .first = kPrice,
        .options =
            {
                {.flag = "--direction",
                 .field = kDirection,
                 .help = "to the nearest ladder price (halfway: the lower), the next up or the next down",
                 .show_default = true,
                 .choices = {"nearest", "up", "down"}},
                {.flag = "--ticks", .field = kTicks, .help = "the price so many ticks from it (down when negative)"},
                {.flag = "--to", .field = kTo, .help = "a second price: the ticks from the first to it"},
            },
    };
}

// The values: prices as numbers, the quoted fraction as its text.
void Values(const LadderInput& input, char separator, ResultWriter& out)
{
    const Prices prices = Calculate(input, separator);
    const auto price = [](const std::optional<int>& hundredths) {
        return hundredths ? std::optional<double>(CentsValue(*hundredths)) : std::nullopt;
    };
    out.Value("exchange", price(prices.exchange))
        .OptionalText("quoted", prices.quoted)
        .Value("stepped", price(prices.stepped))
        .Value("ticks", prices.ticks ? std::optional<double>(*prices.ticks) : std::nullopt);
}

} // namespace

const Command& LadderCommand()
{
    static const Command command{
        "ladder",
        "Price ladders: a price on the exchange's tick ladder and as the nearest fraction bookmakers quote",
        {"", "nearest", "", ""},
        PlainArguments(),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        {{"price", "direction", "ticks", "to"},
         {CsvOne("exchange"), CsvOne("quoted"), CsvOne("stepped"), CsvOne("ticks"), CsvOne("error")}},
        Bound<Bind, Values, ResultWriter>,
        {{}, {CsvOne("exchange"), CsvOne("quoted"), CsvOne("stepped"), CsvOne("ticks")}},
    };
    return command;
}

} // namespace kestrane::cli
