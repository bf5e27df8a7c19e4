#pragma once
// What pressing a calculator's button does, as one value: the warnings with
// the fields they empty, the result texts in the order they are written, the
// colour of a result field and how the calculation ended. The window applies
// it, kestrane-calc prints it, the tests compare with it.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// A field of a calculator window: its control name, its caption on the
// command line, and the name a screen reader speaks, made of the row label and
// the column a sighted user reads beside it (the caption where they agree).
struct FieldName {
    std::string_view field;
    std::string_view caption;
    std::string_view spoken = {};

    //   FieldName{"EditS2", "Stake 2", "Wager 2"}.SpokenName() -> "Wager 2"
    //   FieldName{"EditST", "Total Wager"}.SpokenName() -> "Total Wager"
    constexpr std::string_view SpokenName() const { return spoken.empty() ? caption : spoken; }
};

// The caption of a field in a calculator's table, or the field's own name
// when the table does not hold it.
//   CaptionOf(kArbitrageFields, "EditST") -> "Total Wager"   CaptionOf(kArbitrageFields, "Edit9") -> "Edit9"
template <class Table>
std::string_view CaptionOf(const Table& table, std::string_view field)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const FieldName& f) { return f.field == field; });
    return found == table.end() ? field : found->caption;
}

// One result text for the field of that control name ("EditS1", "EditWT", ...).
struct FieldWrite {
    std::string field;
    std::string text;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// A warning box for a field whose text does not read; the field is emptied
// once the box is closed.
struct FieldWarning {
    std::string field;
    std::string text;
    friend bool operator==(const FieldWarning&, const FieldWarning&) = default;
};

enum class FieldColour { LightGreen, LightRed };

struct ColourWrite {
    std::string field;
    FieldColour colour;
    friend bool operator==(const ColourWrite&, const ColourWrite&) = default;
};

// How a calculation ended, the same for every calculator.
enum class Ending {
    Complete, // every result written
    NoResult, // nothing written and no message: a price failed the guard (or the first result failed)
    Stopped,  // the arithmetic failed part way without a message: the writes before it stand
    Error,    // the arithmetic failed and the application error box shows `error`
};

// Applied in this order: `cleared` emptied, each warning shown and its field
// emptied, the writes, the colour, then the error box.
struct Outcome {
    std::vector<std::string> cleared; // result fields emptied before any warning is shown
    std::vector<FieldWarning> warnings;
    std::vector<FieldWrite> writes;
    std::optional<ColourWrite> colour;
    Ending ending = Ending::Complete;
    std::string error; // the error box's text, with its full stop, when ending is Error
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

} // namespace kestrane
