#pragma once
// Reading a window's input fields as its handler reads them.

#include "cli/command.h"

#include "calculators/common/fieldwrite_core.h"
#include "odds/entry.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// Field texts that no window can hold (an outcome count other than 2, 3 or 4):
// the batch line gets an error object, the plain command a usage error.
class LineError : public std::exception {
public:
    explicit LineError(std::string message)
        : message_(std::move(message))
    {
    }
    const char* what() const noexcept override { return message_.c_str(); }
    // The whole message, even where the text it repeats holds a NUL character.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The outcome count chosen by a radio button, from its text.
//   OutcomeCount("2") -> 2   OutcomeCount("4") -> 4   OutcomeCount("5") -> LineError
int OutcomeCount(const std::string& text);

// N odds fields read with EditToDec in column order, as the Arbitrage,
// Probability and Parlay windows read theirs.
template <std::size_t N>
struct OddsFieldsRead {
    std::array<double, N> values{};    // EU odds; 0 for an empty or rejected field
    std::vector<std::string> warnings; // in field order, one per rejected field
    std::vector<int> emptied;          // numbers (from 1) of the fields emptied after a warning
};

// `texts` points at the first of the N fields.
//   texts {"1/2", "x"}: ReadOddsFields<2>(texts.data(), '.') -> values {1.5, 0},
//       warnings {"x is an invalid value\rExample: +200 or -150"}, emptied {2}
template <std::size_t N>
OddsFieldsRead<N> ReadOddsFields(const std::string* texts, char separator)
{
    OddsFieldsRead<N> read;
    for (std::size_t i = 0; i < N; ++i) {
        OddsEntry entry = EditToDec(texts[i], separator);
        read.values[i] = entry.value;
        if (entry.warning) {
            read.warnings.push_back(std::move(*entry.warning));
            read.emptied.push_back(static_cast<int>(i + 1));
        }
    }
    return read;
}

// Shows each warning in turn, as the window's boxes follow one another.
void ShowWarnings(const std::vector<std::string>& warnings, Report& report);

// What the plain form says where a window shows nothing because a price
// among the first `outcomes` is 0 or below (empty or rejected fields read 0).
//   NoResultText(3) -> "No result: the prices of all 3 outcomes must be above 0"
std::string NoResultText(int outcomes);

// The caption a plain result line gives a window's field: {"EditST", "Total Wager"}.
struct FieldCaption {
    std::string_view field;
    std::string_view caption;
};

// Shows each write as "caption = text", in write order.
//   {"EditST", "400"} with {"EditST", "Total Wager"} -> "Total Wager = 400"
void ShowWrites(const std::vector<FieldWrite>& writes, const std::vector<FieldCaption>& captions, Report& report);

} // namespace kestrane::cli
