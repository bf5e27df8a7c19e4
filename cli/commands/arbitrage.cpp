// arbitrage: stakes on 2 to 4 outcomes that pay back the same, their total,
// the win pays and the sure profit, as the Arbitrage Calculator shows them.

#include "cli/commands/commands.h"
#include "cli/declare.h"
#include "cli/fields.h"
#include "cli/result.h"
#include "cli/report.h"

#include "calculators/arbcalc/arbitrage_core.h"

#include <CLI/CLI.hpp>

namespace kestrane::cli {
namespace {

// Fields in window order: the outcome count, the multiplier, then the odds.
constexpr std::size_t kFirstOdds = 2;

struct Arbitrage {
    int outcomes = 3;
    OddsFieldsRead<4> read;
    ArbitrageResult result;
};

Arbitrage Calculate(const Fields& fields, char separator)
{
    Arbitrage run;
    run.outcomes = OutcomeCount(fields[0]);
    run.read = ReadOddsFields<4>(&fields[kFirstOdds], separator);
    run.result = CalcArbitrage(run.outcomes, run.read.values, MultiplierFromText(fields[1]), separator);
    return run;
}

std::optional<std::string> ColourName(const std::optional<ProfitColour>& colour)
{
    if (!colour)
        return std::nullopt;
    return *colour == ProfitColour::Green ? "green" : "red";
}

void Plain(const Fields& fields, char separator, Report& report)
{
    const Arbitrage run = Calculate(fields, separator);
    ShowWarnings(run.read.warnings, report);
    static const std::vector<FieldCaption> captions{
        {"EditS1", "Stake 1"},     {"EditS2", "Stake 2"},       {"EditS3", "Stake 3"},     {"EditS4", "Stake 4"},
        {"EditST", "Total Wager"}, {"EditW1", "Win Pay 1"},     {"EditW2", "Win Pay 2"},   {"EditW3", "Win Pay 3"},
        {"EditW4", "Win Pay 4"},   {"EditWT", "Sure Profit"},
    };
    ShowWrites(run.result.writes, captions, report);
    // Where the window stays silent the plain form still says why nothing or
    // not everything was shown; the window drops an arithmetic failure without
    // a word, and the fields it did not reach keep their old texts.
    if (const std::optional<std::string> colour = ColourName(run.result.colour))
        report.Line("Profit Colour = " + *colour);
    else if (run.result.writes.empty())
        report.Message(NoResultText(run.outcomes));
    else
        report.Message("The calculation stopped part way: a result is too large");
}

void Result(const Fields& fields, char separator, ResultWriter& out)
{
    const Arbitrage run = Calculate(fields, separator);
    out.Texts("warnings", run.read.warnings)
        .Numbers("emptied", run.read.emptied)
        .Writes("writes", run.result.writes)
        .OptionalText("colour", ColourName(run.result.colour));
}

CsvForm Sheet()
{
    CsvForm sheet{CsvNames({"outcomes", "multiplier"}, "odds", 4), CsvOddsRead(4)};
    sheet.members.push_back(CsvWrites("writes", {{"EditS1", "stake_1"},
                                                 {"EditS2", "stake_2"},
                                                 {"EditS3", "stake_3"},
                                                 {"EditS4", "stake_4"},
                                                 {"EditST", "total_wager"},
                                                 {"EditW1", "win_pay_1"},
                                                 {"EditW2", "win_pay_2"},
                                                 {"EditW3", "win_pay_3"},
                                                 {"EditW4", "win_pay_4"},
                                                 {"EditWT", "sure_profit"}}));
    sheet.members.push_back(CsvOne("colour"));
    return sheet;
}

void Declare(CLI::App& sub, const Command& self, std::vector<Fields>& runs)
{
    Fields& fields = DeclareOneRun(sub, self, runs, kFirstOdds, "ODDS",
                                   "the prices of outcomes 1 to 4 in any notation; left out: empty", false);
    DeclareOutcomes(sub, fields[0]);
    sub.add_option("--multiplier", fields[1], "the multiplier M as typed into its spin edit (kept to 1..99999)")
        ->capture_default_str();
}

} // namespace

const Command& ArbitrageCommand()
{
    static const Command command{
        "arbitrage",
        "Arbitrage Calculator: stakes that pay back the same on every outcome, and the sure profit",
        {"3", "100", "", "", "", ""},
        Declare,
        Plain,
        Result,
        Sheet(),
    };
    return command;
}

} // namespace kestrane::cli
