#pragma once
// A command's computation on its typed input, as the command table's function
// on field texts. Each command has one binder that reads a calculation's field
// texts (a batch record, or the plain form's options and positionals) into its
// input struct: yes-or-no fields as bool, counts as int, choices as their enum,
// prices and amounts as read exactly or kept as typed where the engine reads
// them. Its run functions then take the struct, so no form of the command
// reads a field by its own rule.

#include "cli/fieldtexts.h"

#include <type_traits>

namespace kestrane::cli {

// The run function `Run` on what `Bind` reads from the fields; a binder that
// reads numbers takes the decimal separator too. A text that the binder
// refuses throws an Input ErrorException, as the run function's own refusals do.
//   Bound<BindRule4, Rule4Plain, Report>(fields, '.', report) is Rule4Plain(BindRule4(fields), '.', report)
//   Bound<BindStakes, StakesPlain, Report>(fields, ',', report) is StakesPlain(BindStakes(fields, ','), ',', report)
template <auto Bind, auto Run, class Out>
void Bound(const Fields& fields, char separator, Out& out)
{
    if constexpr (std::is_invocable_v<decltype(Bind), const Fields&, char>)
        Run(Bind(fields, separator), separator, out);
    else
        Run(Bind(fields), separator, out);
}

} // namespace kestrane::cli
