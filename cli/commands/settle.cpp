// settle: what a bet slip pays, line by line, exactly until one rounding to
// the cent; rule4: the deduction for runners withdrawn late.

#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/inputerror.h"
#include "odds/settle/error.h"
#include "odds/exactprice.h"
#include "odds/settle/rule4.h"
#include "odds/settle/settle.h"
#include "odds/settle/working.h"

namespace kestrane::cli {
namespace {

// Fields: the bet type, the unit stake, the each-way terms and the legs, as
// a batch line gives them; then what only the plain form's options set
// (a batch line may give them too, after all fourteen legs).
constexpr std::size_t kBet = 0;
constexpr std::size_t kStake = 1;
constexpr std::size_t kTerms = 2;
constexpr std::size_t kFirstLeg = 3;
constexpr std::size_t kRunners = kFirstLeg + kMostLegs;
constexpr std::size_t kHandicap = kRunners + 1;
constexpr std::size_t kRound = kHandicap + 1;
constexpr std::size_t kWorking = kRound + 1;
constexpr std::size_t kSettleFields = kWorking + 1;

const char* const kYes = "yes";

// A yes-or-no field of a batch line: yes, true or 1 and no, false or 0, in
// any letter case; left empty, no. Any other text is refused, not taken as no.
//   YesOrNo("TRUE", "the handicap") -> true   YesOrNo("", ...) -> false   YesOrNo("y", ...) -> LineError
bool YesOrNo(const std::string& text, std::string_view name)
{
    std::string lower = text;
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "yes" || lower == "true" || lower == "1")
        return true;
    if (lower.empty() || lower == "no" || lower == "false" || lower == "0")
        return false;
    throw LineError::Quoting(name, text, "is not yes or no (yes, no, true, false, 1 or 0, in any letter case)");
}

struct Settled {
    Slip slip;
    Settlement settlement;
};

Settled Calculate(const Fields& fields, char separator, bool working)
{
    SlipTexts texts{
        .bet = fields[kBet],
        .unit_stake = fields[kStake],
        .terms = fields[kTerms],
        .runners = fields[kRunners],
        .handicap = YesOrNo(fields[kHandicap], "the handicap"),
        .rounding = fields[kRound],
    };
    texts.legs.assign(fields.begin() + kFirstLeg, fields.begin() + kRunners);
    try {
        Settled settled{ReadSlip(texts, separator), {}};
        settled.settlement = Settle(settled.slip, working);
        return settled;
    } catch (const SettleError& e) {
        // The whole message: a batch repeats a text with a NUL character in full.
        throw LineError(e.Message());
    }
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const bool working = YesOrNo(fields[kWorking], "the working");
    const auto [slip, settlement] = Calculate(fields, separator, working);
    if (working) {
        for (std::size_t i = 0; i < settlement.working.size(); ++i) {
            report.Line(WorkingText(static_cast<int>(i + 1), settlement.working[i], slip.unit_stake, slip.rounding,
                                    separator));
        }
    }
    report.Line("Lines = " + std::to_string(settlement.lines));
    report.Line("Total Stake = " + SettledText(settlement.stake_cents, separator));
    report.Line("Returns = " + SettledText(settlement.returns_cents, separator));
    report.Line("Maximum Returns = " + SettledText(settlement.max_returns_cents, separator));
    report.Line("Profit = " + SettledText(settlement.profit_cents, separator));
    if (working) {
        report.Line("Exact Returns = " + ExactAmountText(settlement.returns, separator));
        report.Line("Exact Maximum Returns = " + ExactAmountText(settlement.max_returns, separator));
    }
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    YesOrNo(fields[kWorking], "the working");
    const Settlement settlement = Calculate(fields, separator, false).settlement;
    out.Number("lines", std::to_string(settlement.lines))
        .Text("stake", SettledText(settlement.stake_cents, separator))
        .Text("returns", SettledText(settlement.returns_cents, separator))
        .Text("max_returns", SettledText(settlement.max_returns_cents, separator))
        .Text("profit", SettledText(settlement.profit_cents, separator))
        .OptionalText("error", std::nullopt);
}

CsvForm Sheet()
{
    return {
        CsvNames({"bet", "stake", "terms"}, "leg", kMostLegs),
        {CsvOne("lines"), CsvOne("stake"), CsvOne("returns"), CsvOne("max_returns"), CsvOne("profit"),
         CsvOne("error")},
    };
}

Arguments PlainArguments()
{
    return {
        .positional = Positional::kOneRun,
        .name = "LEG",
        .help = "each leg as one text: its price in any notation, won, placed, lost, void, open, half-won, push "
                "or half-lost, then any of pos=P, dh=N, r4=D and terms=F:P (\"9/2 placed pos=3 dh=2\"); a line "
                "bet names ah=L, over=L or under=L and its result or score=H-A (\"1.94 ah=-0.75 score=2-1\")",
        .first = kFirstLeg,
        .most = kMostLegs,
        .leading = {{.name = "BET",
                     .field = kBet,
                     .help = "the bet type: singles, doubles, trebles, 4folds ... 14folds, acca, trixie, patent, "
                             "yankee, lucky15, canadian (superyankee), lucky31, heinz, lucky63, superheinz, goliath"}},
        .options =
            {
                {.flag = "--stake", .field = kStake, .help = "the unit stake, on each line, in whole cents",
                 .required = true},
                {.flag = "--each-way",
                 .field = kTerms,
                 .help = "each way at F of the odds for P places (1/5:3); every line is a win and a place line",
                 .excludes = {"--terms"}},
                {.flag = "--terms",
                 .field = kTerms,
                 .help = "each way at the usual terms for the race's runners (--runners, --handicap)",
                 .choices = {"auto"}},
                {.flag = "--runners",
                 .field = kRunners,
                 .help = "the runners in the race, for --terms auto",
                 .needs = {"--terms"}},
                {.flag = "--handicap",
                 .field = kHandicap,
                 .help = "the race is a handicap, for --terms auto",
                 .set_text = kYes,
                 .needs = {"--terms"}},
                {.flag = "--round",
                 .field = kRound,
                 .help = "returns rounded down to the cent, as bookmakers pay, or to the nearest",
                 .show_default = true,
                 .choices = {"down", "nearest"}},
                {.flag = "--working",
                 .field = kWorking,
                 .help = "every line: its legs, stake, and its return rounded and exact",
                 .set_text = kYes},
            },
    };
}

// rule4 fields: the prices of the runners withdrawn together.
constexpr std::size_t kMostWithdrawn = 10;

std::vector<int> Deductions(const Fields& fields, char separator, int& total)
{
    std::size_t end = fields.size();
    while (end > 0 && fields[end - 1].empty())
        --end;
    if (end == 0)
        throw LineError("rule4 needs the price of at least one withdrawn runner");
    std::vector<mpq_class> prices;
    std::vector<int> deductions;
    for (std::size_t i = 0; i < end; ++i) {
        const kestrane::Result<mpq_class> odds = ReadExactPrice(fields[i], "price", separator);
        if (!odds.ok())
            throw LineError("price " + std::to_string(i + 1) + " " + Quoted(fields[i]) + " is not a price above 1");
        prices.push_back(*odds);
        deductions.push_back(Rule4Deduction(*odds));
    }
    total = Rule4Total(prices);
    return deductions;
}

void Rule4Plain(const Fields& fields, char separator, Report& report)
{
    int total = 0;
    const std::vector<int> deductions = Deductions(fields, separator, total);
    for (std::size_t i = 0; i < deductions.size(); ++i)
        report.Line("Runner " + std::to_string(i + 1) + " at " + std::string(TrimBlanks(fields[i])) + " = "
                    + std::to_string(deductions[i]) + "p");
    report.Line("Deduction = " + std::to_string(total) + "p (r4=" + std::to_string(total) + ")");
}

void Rule4Result(const Fields& fields, char separator, ResultWriter& out)
{
    int total = 0;
    out.Numbers("deductions", Deductions(fields, separator, total))
        .Number("deduction", std::to_string(total))
        .OptionalText("error", std::nullopt);
}

void Values(const Fields& fields, char separator, ResultWriter& out)
{
    const Settlement settlement = Calculate(fields, separator, false).settlement;
    out.Value("lines", settlement.lines)
        .Value("stake", CentsValue(settlement.stake_cents))
        .Value("returns", CentsValue(settlement.returns_cents))
        .Value("max_returns", CentsValue(settlement.max_returns_cents))
        .Value("profit", CentsValue(settlement.profit_cents));
}

void Rule4Values(const Fields& fields, char separator, ResultWriter& out)
{
    int total = 0;
    std::vector<double> deductions;
    for (const int deduction : Deductions(fields, separator, total))
        deductions.push_back(deduction);
    out.Values("deductions", deductions).Value("deduction", total);
}

} // namespace

const Command& SettleCommand()
{
    static const Command command{
        "settle",
        "Bet Settler: what a slip of singles to a goliath pays, each way, with dead heats, Rule 4 and voids",
        [] {
            Fields start(kSettleFields);
            start[kRound] = "down";
            return start;
        }(),
        PlainArguments(),
        Plain,
        Result,
        Sheet(),
        Values,
        {{}, {CsvOne("lines"), CsvOne("stake"), CsvOne("returns"), CsvOne("max_returns"), CsvOne("profit")}},
    };
    return command;
}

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
        Rule4Plain,
        Rule4Result,
        {CsvNumbered("price", kMostWithdrawn),
         {CsvList("deductions", CsvNumbered("deduction", kMostWithdrawn)), CsvOne("deduction"), CsvOne("error")}},
        Rule4Values,
        {{}, {CsvList("deductions", CsvNumbered("deduction", kMostWithdrawn)), CsvOne("deduction")}},
    };
    return command;
}

} // namespace kestrane::cli
