// stakes: a total split over 2 to 30 outcomes so that every outcome returns
// the same, in stakes rounded to whole multiples of a unit.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/budget.h"
#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/fperror.h"
#include "odds/inputerror.h"

namespace kestrane::cli {
namespace {

// Fields: the total, the rounding unit, then the prices.
constexpr std::size_t kFirstOdds = 2;

// The prices given: the odds fields up to the last one that is not empty.
std::vector<double> Prices(const Fields& fields, char separator)
{
    std::size_t end = fields.size();
    while (end > kFirstOdds && fields[end - 1].empty())
        --end;
    const std::size_t count = end - kFirstOdds;
    if (count < kFewestOutcomes)
        throw InputException("stakes needs 2 to 30 prices, not " + std::to_string(count));
    std::vector<double> prices;
    for (std::size_t i = kFirstOdds; i < end; ++i) {
        const std::string name = "price " + std::to_string(i - kFirstOdds + 1);
        const double price = ValueOrThrow(ReadPrice(fields[i], name, separator));
        if (price > kHighestBudgetOdds)
            throw InputException(name + " " + Quoted(fields[i]) + " is above 100000000");
        prices.push_back(price);
    }
    return prices;
}

// The total and the rounding unit in whole cents, and the prices, each read
// in field order.
//   {"100", "0.01", "2", "2"} -> {10000, 1, {2, 2}}   {"100", "0", ...} -> an Input error
struct StakesInput {
    std::int64_t total = 0;
    std::int64_t unit = 0;
    std::vector<double> prices;
};

StakesInput Bind(const Fields& fields, char separator)
{
    StakesInput input;
    input.total = ValueOrThrow(ReadAmount(fields[0], "the total", separator));
    input.unit = ValueOrThrow(ReadAmount(fields[1], "the rounding", separator));
    if (input.unit == 0)
        throw InputException("the rounding " + Quoted(fields[1]) + " must be at least 0.01");
    input.prices = Prices(fields, separator);
    return input;
}

BudgetSplit Calculate(const StakesInput& input)
{
    return ValueOrThrow(SplitBudget(input.total, input.unit, input.prices));
}

std::vector<std::string> MoneyTexts(const std::vector<double>& values, char separator)
{
    std::vector<std::string> texts;
    for (const double value : values)
        texts.push_back(MoneyText(value, separator));
    return texts;
}

void Plain(const StakesInput& input, char separator, Report& report)
{
    const BudgetSplit split = Calculate(input);
    for (std::size_t i = 0; i < split.stakes.size(); ++i) {
        report.Line("Outcome " + std::to_string(i + 1) + ": stake " + CentsText(split.stakes[i], separator)
                    + ", return " + MoneyText(split.returns[i], separator));
    }
    report.Line("Staked = " + CentsText(split.staked, separator));
    report.Line("Smallest Profit = " + MoneyText(split.min_profit, separator));
    report.Line("Largest Profit = " + MoneyText(split.max_profit, separator));
    // The smallest profit as a part of what is staked.
    const double per_cent = ToDouble(Div(Mul(split.min_profit, 10000), static_cast<long double>(split.staked)));
    report.Line("Profit (%) = " + MoneyText(per_cent, separator));
}

void Result(const StakesInput& input, char separator, ResultWriter& out)
{
    const BudgetSplit split = Calculate(input);
    std::vector<std::string> stakes;
    for (const std::int64_t stake : split.stakes)
        stakes.push_back(CentsText(stake, separator));
    out.Texts("stakes", stakes)
        .Texts("returns", MoneyTexts(split.returns, separator))
        .Text("staked", CentsText(split.staked, separator))
        .Text("min_profit", MoneyText(split.min_profit, separator))
        .Text("max_profit", MoneyText(split.max_profit, separator))
        .OptionalText("error", std::nullopt);
}

CsvForm Sheet()
{
    return {
        CsvNames({"total", "round"}, "odds", kMostOutcomes),
        {
            CsvList("stakes", CsvNumbered("stake", kMostOutcomes)),
            CsvList("returns", CsvNumbered("return", kMostOutcomes)),
            CsvOne("staked"),
            CsvOne("min_profit"),
            CsvOne("max_profit"),
            CsvOne("error"),
        },
    };
}

Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "ODDS",
        .help = "the prices of the 2 to 30 outcomes in any notation",
        .first = kFirstOdds,
        .options =
            {
                {.flag = "--total",
                 .field = 0,
                 .help = "the budget T to split, in whole cents (100 or 99.50)",
                 .required = true},
                {.flag = "--round",
                 .field = 1,
                 .help = "each stake a whole multiple of R (0.01 cents, 1 or 5 round stakes)",
                 .show_default = true},
            },
    };
}

void Values(const StakesInput& input, char, ResultWriter& out)
{
    const BudgetSplit split = Calculate(input);
    std::vector<double> stakes;
    for (const std::int64_t stake : split.stakes)
        stakes.push_back(CentsValue(stake));
    out.Values("stakes", stakes)
        .Values("returns", split.returns)
        .Value("staked", CentsValue(split.staked))
        .Value("min_profit", split.min_profit)
        .Value("max_profit", split.max_profit);
}

} // namespace

const Command& StakesCommand()
{
    static const Command command{
        "stakes",
        "Stakes for a budget: the total split so that every outcome returns the same, in rounded stakes",
        [] {
            std::vector<std::string> start(kFirstOdds + kMostOutcomes);
            start[1] = "0.01";
            return start;
        }(),
        PlainArguments(),
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        Sheet(),
        Bound<Bind, Values, ResultWriter>,
        {{},
         {CsvList("stakes", CsvNumbered("stake", kMostOutcomes)), CsvList("returns", CsvNumbered("return", kMostOutcomes)),
          CsvOne("staked"), CsvOne("min_profit"), CsvOne("max_profit")}},
    };
    return command;
}

} // namespace kestrane::cli
