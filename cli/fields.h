#pragma once
// Reading a window's input fields from their texts, and showing a
// calculation's outcome as the window would.

#include "cli/fieldtexts.h"

#include "calculators/common/fieldwrite_core.h"
#include "odds/inputerror.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

class Report;

// Field texts that no window can hold (an outcome count other than 2, 3 or 4)
// or that a calculation cannot use are thrown as the Input ErrorException that
// the library's readers of typed figures throw: the batch line gets an error
// object, the plain command a usage error.

// The outcome count chosen by a radio button, from its text.
//   OutcomeCount("2") -> 2   OutcomeCount("4") -> 4
//   OutcomeCount("5") -> Input "the outcome count must be 2, 3 or 4, not \"5\""
Result<int> OutcomeCount(const std::string& text);

// The one odds field of convert, invert and entry, as typed: the
// calculator reads it as the window's field does.
struct OddsText {
    std::string_view text;
};

//   BindOddsText({"4/6"}) -> {"4/6"}
OddsText BindOddsText(const Fields& fields);

// N field texts from `first` on, in window order.
template <std::size_t N>
std::array<std::string, N> FieldTexts(const Fields& fields, std::size_t first)
{
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = fields[first + i];
    return texts;
}

// The texts of the outcome's warnings, in the order they are shown.
std::vector<std::string> WarningTexts(const Outcome& outcome);

// The number (from 1) that each warning's field has among `inputs`, the odds
// fields or legs in window order.
//   a warning for "EditO2" with inputs {EditO1 .. EditO4} -> {2}
std::vector<int> EmptiedNumbers(const Outcome& outcome, std::span<const FieldName> inputs);

// Shows the outcome plainly: each warning, each write as "caption = text"
// with the captions of `fields`, then why nothing or not everything was
// shown (where the window stays silent the plain form still says why), or
// the error box's text. `outcomes` is the outcome count the prices were read for.
//   writes {"EditST", "400"} -> "Total Wager = 400"
//   NoResult for 3 outcomes -> "No result: the prices of all 3 outcomes must be above 0"
//   Stopped -> "The calculation stopped part way: a result is too large"
void ShowOutcome(const Outcome& outcome, std::span<const FieldName> fields, int outcomes, Report& report);

} // namespace kestrane::cli
