// RemoveMargin (the Fair Odds window's "Remove Margin") on 30 pasted prices,
// a budget, a probability, a bankroll and a Kelly fraction, with any method,
// notation and Kelly outcome: it throws nothing; it writes or empties only the
// window's result fields, each once; a book it cannot read warns and writes
// nothing; otherwise the margin is written, and the fair probabilities of
// every row of the book or, with the method's warning, of none; every
// probability and margin is a two-decimal number text.

#include "fuzz/checks.h"
#include "fuzz/fuzzinput.h"

#include "calculators/fairodds/fairodds_core.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kestrane;

constexpr std::size_t kBudget = kFairOddsRows;
constexpr std::size_t kFields = kFairOddsRows + 4;

// Fields whose text the computation may write: every one but the inputs, in
// order, so that a run finds each by binary search and copies no name.
std::vector<std::string_view> ResultFields()
{
    std::vector<std::string_view> fields;
    for (const FieldName& name : FairOddsFields()) {
        const std::string_view field = name.field;
        if (!field.starts_with("EditPrice") && field != kFairBudget.field && field != kFairYourProbability.field
            && field != kFairBankroll.field && field != kFairKellyFraction.field)
            fields.push_back(field);
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

// The result fields a run has written or emptied, each at most once.
class Touched {
public:
    explicit Touched(const std::vector<std::string_view>& results)
        : results_(results)
    {
    }
    // False for a field that is no result field or was touched before.
    bool Insert(std::string_view field)
    {
        const auto found = std::lower_bound(results_.begin(), results_.end(), field);
        if (found == results_.end() || *found != field)
            return false;
        const auto at = static_cast<std::size_t>(found - results_.begin());
        if (seen_.test(at))
            return false;
        seen_.set(at);
        return true;
    }
    std::size_t size() const { return seen_.count(); }

private:
    const std::vector<std::string_view>& results_;
    std::bitset<4 * kFairOddsRows + 7> seen_; // room for every field of the window
};

// Two decimals after a number text: "-"? digits, the separator, two digits;
// or, beyond cents, the general format.
template <class Shown>
void CheckTwoDecimals(const std::string& text, char separator, const Shown& shown)
{
    const std::size_t mark = text.find(separator);
    if (text.find('E') != std::string::npos || mark == std::string::npos) {
        kestrane::fuzz::CheckNumberText(text, separator, 15);
        return;
    }
    KESTRANE_FUZZ_CHECK(mark + 3 == text.size(), shown() + " wrote " + kestrane::fuzz::Quote(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    static const std::vector<std::string_view> kResults = ResultFields();
    static const std::string kEmpty;
    FairOddsTexts texts;
    texts.method = kMethodChoices[data[0] % kMethodChoices.size()].method;
    texts.notation = kFairNotations[data[1] % kFairNotations.size()].notation;
    texts.kelly_outcome = 1 + data[2] % kFairOddsRows;
    const kestrane::fuzz::FuzzInput input = kestrane::fuzz::SplitInput(data + 3, size - 3, kFields);
    for (std::size_t i = 0; i < kFairOddsRows; ++i)
        texts.prices[i] = input.field(i, kEmpty);
    texts.budget = input.field(kBudget, kEmpty);
    texts.your_probability = input.field(kBudget + 1, kEmpty);
    texts.bankroll = input.field(kBudget + 2, kEmpty);
    texts.kelly_fraction = input.field(kBudget + 3, kEmpty);

    const FairOddsOutcome result = RemoveMargin(texts, input.separator);
    const Outcome& out = result.outcome;
    const auto shown = [&] { return std::string(MarginMethodName(texts.method)) + ", "
                              + kestrane::fuzz::Quote(input.fields.front()) + "..."; };

    KESTRANE_FUZZ_CHECK(out.warnings.empty(), shown());
    Touched touched(kResults);
    for (const std::string& field : out.cleared)
        KESTRANE_FUZZ_CHECK(touched.Insert(field), shown() + " emptied " + field);
    for (const FieldWrite& write : out.writes)
        KESTRANE_FUZZ_CHECK(touched.Insert(write.field), shown() + " wrote " + write.field);
    if (out.ending == Ending::NoResult) {
        KESTRANE_FUZZ_CHECK(touched.size() == 0 && !result.warnings.empty(), shown());
        return 0;
    }
    KESTRANE_FUZZ_CHECK(out.ending == Ending::Complete, shown());
    // Every result field is written or emptied.
    KESTRANE_FUZZ_CHECK(touched.size() == kResults.size(), shown());

    std::size_t book = kFairOddsRows;
    while (book > 0 && texts.prices[book - 1].empty())
        --book;
    std::size_t probabilities = 0;
    for (const FieldWrite& write : out.writes) {
        const bool probability = write.field.starts_with("EditFairProbability");
        probabilities += probability ? 1 : 0;
        if (input.usualSeparator() && (probability || write.field == kFairMargin.field))
            CheckTwoDecimals(write.text, input.separator, shown);
    }
    const bool methodWarned =
        !result.warnings.empty() && result.warnings.front().starts_with("No valid probabilities by ");
    KESTRANE_FUZZ_CHECK(probabilities == (methodWarned ? 0 : book), shown());
    return 0;
}
