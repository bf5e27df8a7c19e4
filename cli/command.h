#pragma once
// One calculator window's computation as a command of kestrane-calc. It runs in
// two forms that share the computation: plain (options and arguments in, what
// the window shows out) and batch (field texts in, a result out, per record: a
// JSON array in and a JSON object out per line, or a CSV row in and out).

#include "cli/arguments.h"
#include "cli/csvform.h"
#include "cli/fieldtexts.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

class Report;
class ResultWriter;

// One calculation on all of a command's fields, its result written member by
// member. Throws an Input ErrorException for fields that the window cannot hold. A command
// makes each of its functions with Bound (cli/bound.h): its one binder reads
// the fields into its typed input, its run function takes that.
using ResultFunction = void (*)(const Fields& fields, char separator, ResultWriter& out);

struct Command {
    std::string_view name;
    std::string_view summary;

    // Each input field's text as the window starts, in window order. A batch
    // line may leave trailing fields out; they get these texts.
    std::vector<std::string> start_texts;

    // The plain form's positional texts and options, and the fields they fill.
    Arguments arguments;

    // One calculation on all of start_texts.size() fields, shown plainly.
    void (*plain)(const Fields& fields, char separator, Report& report);

    // One calculation's result, member by member (in JSON, one object), as
    // the window shows it: labels, field writes, texts.
    ResultFunction result;

    // The batch's CSV sheet: input column names, and the columns each result
    // member fills.
    CsvForm csv;

    // The same calculation's values for machines (--values, --json): each
    // member a quantity under a snake_case key that names it, numbers as
    // numbers (Value), fractions and moneylines as texts.
    ResultFunction values = nullptr;

    // The CSV sheet of the values: values_csv.fields is unused (the input
    // columns are csv.fields).
    CsvForm values_csv{};

    // Whether an empty field is a state of the window's own (an emptied
    // multiplier reads 1), which an empty CSV cell keeps; where it is not,
    // an empty cell takes the field's start text, as a cell left out does.
    bool empty_is_window_state = false;
};

} // namespace kestrane::cli
