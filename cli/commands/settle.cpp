// settle: what a bet slip pays, line by line, exactly until one rounding to
// the cent.

#include "cli/bound.h"
#include "cli/commands/commands.h"
#include "cli/fields.h"
#include "cli/report.h"
#include "cli/result.h"
#include "cli/values.h"

#include "odds/inputerror.h"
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
//   YesOrNo("TRUE", "the handicap") -> true   YesOrNo("", ...) -> false   YesOrNo("y", ...) -> an Input error
bool YesOrNo(const std::string& text, std::string_view name)
{
    std::string lower = text;
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "yes" || lower == "true" || lower == "1")
        return true;
    if (lower.empty() || lower == "no" || lower == "false" || lower == "0")
        return false;
    throw InputException(name, text, "is not yes or no (yes, no, true, false, 1 or 0, in any letter case)");
}

// The slip's texts as typed (the settler reads each exactly), the yes-or-no
// fields as bool.
struct SettleInput {
    SlipTexts slip;
    bool working = false;
};

// The working is read first: a record refused for both fields names it.
//   {"trixie", "10", "", "5/1 won", ..., "TRUE" (handicap), "down", "no" (working)} -> handicap true, working false
SettleInput Bind(const Fields& fields)
{
    SettleInput input;
    input.working = YesOrNo(fields[kWorking], "the working");
    input.slip = {
        .bet = fields[kBet],
        .unit_stake = fields[kStake],
        .terms = fields[kTerms],
        .runners = fields[kRunners],
        .handicap = YesOrNo(fields[kHandicap], "the handicap"),
        .rounding = fields[kRound],
    };
    input.slip.legs.assign(fields.begin() + kFirstLeg, fields.begin() + kRunners);
    return input;
}

// The slip read and settled, handed to `use`; a refusal is raised where the
// batch records it. Both stay in their Results: the rationals of a slip and
// its settlement are not moved on every record.
template <class Use>
void Calculate(const SettleInput& input, char separator, bool working, Use use)
{
    const kestrane::Result<Slip> slip = ReadSlip(input.slip, separator);
    const kestrane::Result<Settlement> settlement = Settle(ValueOrThrow(slip), working);
    use(*slip, ValueOrThrow(settlement));
}

void Plain(const SettleInput& input, char separator, Report& report)
{
    const bool working = input.working;
    Calculate(input, separator, working, [&](const Slip& slip, const Settlement& settlement) {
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
    });
}

void Result(const SettleInput& input, char separator, ResultWriter& out)
{
    Calculate(input, separator, false, [&](const Slip&, const Settlement& settlement) {
        out.Number("lines", std::to_string(settlement.lines))
            .Text("stake", SettledText(settlement.stake_cents, separator))
            .Text("returns", SettledText(settlement.returns_cents, separator))
            .Text("max_returns", SettledText(settlement.max_returns_cents, separator))
            .Text("profit", SettledText(settlement.profit_cents, separator))
            .OptionalText("error", std::nullopt);
    });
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

void Values(const SettleInput& input, char separator, ResultWriter& out)
{
    Calculate(input, separator, false, [&](const Slip&, const Settlement& settlement) {
        out.Value("lines", settlement.lines)
            .Value("stake", CentsValue(settlement.stake_cents))
            .Value("returns", CentsValue(settlement.returns_cents))
            .Value("max_returns", CentsValue(settlement.max_returns_cents))
            .Value("profit", CentsValue(settlement.profit_cents));
    });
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
        Bound<Bind, Plain, Report>,
        Bound<Bind, Result, ResultWriter>,
        Sheet(),
        Bound<Bind, Values, ResultWriter>,
        {{}, {CsvOne("lines"), CsvOne("stake"), CsvOne("returns"), CsvOne("max_returns"), CsvOne("profit")}},
    };
    return command;
}

} // namespace kestrane::cli
