#include "cli/commands/commands.h"

namespace kestrane::cli {

const std::vector<const Command*>& AllCommands()
{
    static const std::vector<const Command*> commands{
        &ConvertCommand(),
        &InvertCommand(),
        &EntryCommand(),
        &ArbitrageCommand(),
        &ProbabilityCommand(),
        &ParlayCommand(),
        &OddsCommand(),
        &StakesCommand(),
        &KellyCommand(),
        &FormatsCommand(),
        &FairCommand(),
        &SettleCommand(),
        &Rule4Command(),
        &LayCommand(),
        &HedgeCommand(),
        &LadderCommand(),
    };
    return commands;
}

const std::vector<const Command*>& ModelCommands()
{
    static const std::vector<const Command*> commands{&FitCommand(), &PredictCommand(), &MarketsCommand(),
                                                      &FromOddsCommand()};
    return commands;
}

const std::vector<const Command*>& ModelBatchCommands()
{
    static const std::vector<const Command*> commands{&MarketsCommand(), &FromOddsCommand()};
    return commands;
}

const std::vector<const Command*>& BatchCommands()
{
    static const std::vector<const Command*> commands = [] {
        std::vector<const Command*> all = AllCommands();
        all.insert(all.end(), ModelBatchCommands().begin(), ModelBatchCommands().end());
        return all;
    }();
    return commands;
}

} // namespace kestrane::cli
