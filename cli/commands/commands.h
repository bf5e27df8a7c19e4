#pragma once
// The commands of kestrane-calc, one per window-free computation.

#include "cli/command.h"

#include <vector>

namespace kestrane::cli {

const Command& ConvertCommand();
const Command& InvertCommand();
const Command& EntryCommand();
const Command& ArbitrageCommand();
const Command& ProbabilityCommand();
const Command& ParlayCommand();
const Command& OddsCommand();
const Command& StakesCommand();
const Command& KellyCommand();
const Command& FormatsCommand();
const Command& FairCommand();
const Command& SettleCommand();
const Command& Rule4Command();
const Command& LayCommand();
const Command& HedgeCommand();
const Command& LadderCommand();

// Every command, in the order the help lists them.
const std::vector<const Command*>& AllCommands();

// The match model's commands, under "model": fit, predict, markets, from-odds.
const Command& FitCommand();
const Command& PredictCommand();
const Command& MarketsCommand();
const Command& FromOddsCommand();
const std::vector<const Command*>& ModelCommands();
// Those of them a batch runs record by record: markets and from-odds.
const std::vector<const Command*>& ModelBatchCommands();

// Every command a batch runs: AllCommands, then ModelBatchCommands.
const std::vector<const Command*>& BatchCommands();

} // namespace kestrane::cli
