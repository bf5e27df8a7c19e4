// rule4: the deduction for runners withdrawn late, by their prices.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/exactprice.h"
#include "odds/inputerror.h"
#include "odds/settle/rule4.h"

#include <string_view>
#include <vector>

namespace kestrane::cli {
namespace {

// Fields: the prices of the runners withdrawn together.
constexpr std::size_t kMostWithdrawn = 10;

// The prices as typed, up to the last field that is not empty; each is read
// exactly, as the Bet Settler's r4= reads it.
struct Rule4Input {
    // Views into the strings of the Fields given to Bind, which must live for as long as this
    // input is used.
    std::vector<std::string_view> prices;
};

//   {"3/1", "3.25", "", ...} -> {{"3/1", "3.25"}}   {"", ...} -> {{}}
Rule4Input Bind(const Fields& fields)
{
    // Only empty fields at the end are dropped: {"3/1", "", "5/1", "", ...} goes from ten fields
    // to three. The empty second one stays as a price to be read, so runner numbers keep matching
    // field positions.
    std::size_t end = fields.size();
    while (end > 0 && fields[end - 1].empty())
        --end;
    return {std::vector<std::string_view>(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(end))};
}

// Gives each runner's own deduction in field order and sets total to the one for all of them
// together. The first price that cannot be read ends it with an exception, before total is set.
std::vector<int> Deductions(const Rule4Input& input, char separator, int& total)
{
    if (input.prices.empty())
        throw InputException("rule4 needs the price of at least one withdrawn runner");
    std::vector<mpq_class> prices;
    std::vector<int> deductions;
    for (std::size_t i = 0; i < input.prices.size(); ++i) {
        const kestrane::Result<mpq_class> odds = ReadExactPrice(input.prices[i], "price", separator);
        if (!odds.ok())
            throw InputException("price " + std::to_string(i + 1) + " " + Quoted(input.prices[i])
                            + " is not a price above 1");
        prices.push_back(*odds);
        deductions.push_back(Rule4Deduction(*odds));
    }
    // Worked out from the exact prices together, not added up from the single deductions, whose
    // sum may pass the 90p that the command's help gives as the most.
    total = Rule4Total(prices);
    return deductions;
}

void Plain(const Rule4Input& input, char separator, Report& report)
{
    int total = 0;
    const std::vector<int> deductions = Deductions(input, separator, total);
    // Deductions gives one entry per price, so i is valid for both lists.
    for (std::size_t i = 0; i < deductions.size(); ++i)
        report.Line("Runner " + std::to_string(i + 1) + " at " + std::string(TrimBlanks(input.prices[i])) + " = "
                    + std::to_string(deductions[i]) + "p");
    report.Line("Deduction = " + std::to_string(total) + "p (r4=" + std::to_string(total) + ")");
}

void Result(const Rule4Input& input, char separator, ResultWriter& out)
{
    int total = 0;
    // The first call's argument sets total before to_string reads it, because since C++17 a
    // chained call evaluates everything to its left before its own arguments. Two arguments of one
    // call would have no such order.
    out.Numbers("deductions", Deductions(input, separator, total))
        .Number("deduction", std::to_string(total))
        .OptionalText("error", std::nullopt);
}

void Values(const Rule4Input& input, char separator, ResultWriter& out)
{
    int total = 0;
    std::vector<double> deductions;
    // The call runs once, before the first step of the loop, so total is set by the time it is
    // written.
    for (const int deduction : Deductions(input, separator, total))
        deductions.push_back(deduction);
    out.Values("deductions", deductions).Value("deduction", total);
}

} // namespace

const Command& Rule4Command()
{
    static const Command command{
        "rule4",
        "Rule 4: the deduction in pence in the pound for runners withdrawn together, by their prices",
        Fields(kMostWithdrawn),
        {.positional = Positional::kOneRun,
         .name = "PRICE",
         .help = "the prices of the withdrawn runners in any notation; several add up to at most 90p",
         .first = 0},
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        {CsvNumbered("price", kMostWithdrawn),
         {CsvList("deductions", CsvNumbered("deduction", kMostWithdrawn)), CsvOne("deduction"), CsvOne("error")}},
        Bound<Bind, Values, ResultWriter>,
        {{}, {CsvList("deductions", CsvNumbered("deduction", kMostWithdrawn)), CsvOne("deduction")}},
    };
    return command;
}

} // namespace kestrane::cli
