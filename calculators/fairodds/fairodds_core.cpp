#include "calculators/fairodds/fairodds_core.h"

#include "odds/exchange/quoted.h"

#include "calculators/oddsconv/convert_core.h"
#include "odds/asianodds.h"
#include "odds/budget.h"
#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/euoddstext.h"
#include "odds/exchange/quoted.h"
#include "odds/fperror.h"
#include "odds/inputerror.h"
#include "odds/kelly.h"
#include "odds/numtext.h"

#include <optional>
#include <utility>
#include <variant>

namespace kestrane {

namespace {

// The value after " = " in the converter's label at `index`, or "" where the
// conversion stopped before it.
std::string ConvertedValue(const OddsLabels& converted, std::size_t index)
{
    if (index >= converted.labels.size())
        return {};
    const std::string& label = converted.labels[index];
    return label.substr(label.find(" = ") + 3);
}

// The converter's UK (index 1) or US (index 2) text of the odds, as
// `kestrane-calc formats` gives it for the odds written out.
std::string ConvertedText(double odds, std::size_t index, char separator)
{
    return ConvertedValue(ConvertOdds(EuOddsText(odds), separator), index);
}

// The names of the rows' fields, made once; FieldName refers to them.
struct RowNames {
    std::array<std::string, 4 * kFairOddsRows> fields;
    std::array<std::string, 4 * kFairOddsRows> captions;
    std::vector<FieldName> table;

    RowNames()
    {
        constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kColumns{{
            {"EditPrice", "Price "},
            {"EditFairProbability", "Fair probability "},
            {"EditFairOdds", "Fair odds "},
            {"EditStake", "Stake "},
        }};
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            for (std::size_t row = 1; row <= kFairOddsRows; ++row) {
                const std::size_t at = column * kFairOddsRows + row - 1;
                fields[at] = std::string(kColumns[column].first) + std::to_string(row);
                captions[at] = std::string(kColumns[column].second) + std::to_string(row);
            }
        }
        for (std::size_t row = 0; row < kFairOddsRows; ++row) {
            for (std::size_t column = 0; column < kColumns.size(); ++column)
                table.push_back(Named(column, row + 1));
        }
        table.insert(table.end(), {kFairMargin, kFairParameter, kFairBudget, kFairYourProbability, kFairBankroll,
                                   kFairKellyFraction, kFairKellyStake});
    }

    FieldName Named(std::size_t column, std::size_t row) const
    {
        const std::size_t at = column * kFairOddsRows + row - 1;
        return {fields[at], captions[at]};
    }
};

const RowNames& Names()
{
    static const RowNames names;
    return names;
}

std::string Field(FairColumn column, std::size_t row)
{
    return std::string(FairOddsField(column, row).field);
}

// The prices of rows 1 to the last one typed, or nothing when any of them
// cannot be used; each problem is a warning, in row order.
std::optional<std::vector<double>> ReadBook(const FairOddsTexts& texts, char separator,
                                            std::vector<std::string>& warnings)
{
    std::size_t count = kFairOddsRows;
    while (count > 0 && texts.prices[count - 1].empty())
        --count;
    if (count < kFewestPrices) {
        warnings.push_back("A book needs " + std::to_string(kFewestPrices) + " to " + std::to_string(kMostPrices)
                           + " prices, not " + std::to_string(count));
        return std::nullopt;
    }
    std::vector<double> prices;
    prices.reserve(count);
    for (std::size_t row = 1; row <= count; ++row) {
        // A book of thirty bad prices warns thirty times: no throw for each.
        Result<double> price =
            ReadPrice(texts.prices[row - 1], FairOddsField(FairColumn::Price, row).caption, separator);
        if (price) {
            prices.push_back(*price);
            continue;
        }
        // Room at the first bad price for a warning from each row left.
        if (warnings.empty())
            warnings.reserve(count - row + 1);
        warnings.push_back(std::move(price).error().message);
    }
    if (prices.size() < count)
        return std::nullopt;
    return prices;
}

void Write(Outcome& outcome, std::string field, std::string text)
{
    outcome.writes.push_back({std::move(field), std::move(text)});
}

void Empty(Outcome& outcome, FairColumn column, std::size_t from)
{
    for (std::size_t row = from; row <= kFairOddsRows; ++row)
        outcome.cleared.push_back(Field(column, row));
}

void WriteFairBook(const FairOddsTexts& texts, std::span<const double> prices, char separator,
                   FairOddsOutcome& result)
{
    Outcome& outcome = result.outcome;
    const FairBook fair = FairOdds(texts.method, prices);
    for (std::size_t i = 0; i < fair.probabilities.size(); ++i) {
        Write(outcome, Field(FairColumn::Probability, i + 1), TwoDecimalText(fair.probabilities[i] * 100, separator));
        Write(outcome, Field(FairColumn::Odds, i + 1), FairOddsText(fair.fair_odds[i], texts.notation, separator));
    }
    Empty(outcome, FairColumn::Probability, fair.probabilities.size() + 1);
    Empty(outcome, FairColumn::Odds, fair.probabilities.size() + 1);
    Write(outcome, std::string(kFairMargin.field), TwoDecimalText(fair.margin * 100, separator));
    Write(outcome, std::string(kFairParameter.field),
          fair.parameter ? GeneralText(*fair.parameter, separator) : std::string());
    if (fair.error) {
        result.warnings.push_back("No valid probabilities by " + std::string(MarginMethodName(texts.method)) + ": "
                                  + *fair.error);
    }
}

void WriteStakes(const FairOddsTexts& texts, std::span<const double> prices, char separator,
                 FairOddsOutcome& result)
{
    Outcome& outcome = result.outcome;
    std::size_t written = 0;
    if (!texts.budget.empty()) {
        const auto total = ReadAmount(texts.budget, kFairBudget.caption, separator);
        if (!total.ok()) {
            result.warnings.push_back(total.error().message);
        } else {
            const auto split = SplitBudget(*total, 1, prices);
            if (!split.ok()) {
                result.warnings.push_back("No stakes for the budget: " + split.error().message);
            } else {
                for (; written < split->stakes.size(); ++written)
                    Write(outcome, Field(FairColumn::Stake, written + 1), CentsText(split->stakes[written], separator));
            }
        }
    }
    Empty(outcome, FairColumn::Stake, written + 1);
}

// The Kelly stake as the field shows it, or the warning that says why there is none.
Result<std::string> KellyText(const FairOddsTexts& texts, std::span<const double> prices, char separator)
{
    // A field left empty, or emptied by its key filter, is named as the window shows it.
    const std::pair<const std::string*, std::string_view> needed[] = {
        {&texts.your_probability, kFairYourProbability.caption},
        {&texts.bankroll, kFairBankroll.caption},
        {&texts.kelly_fraction, kFairKellyFraction.caption}};
    for (const auto& [text, caption] : needed)
        if (text->empty())
            return Fail(ErrorKind::Input, std::string(caption) + " is empty");
    const auto percent = ReadPercent(texts.your_probability, kFairYourProbability.caption, separator);
    if (!percent.ok())
        return Fail(percent.error());
    const auto bankroll = ReadBankroll(texts.bankroll, kFairBankroll.caption, separator);
    if (!bankroll.ok())
        return Fail(bankroll.error());
    const auto scale = ReadScale(texts.kelly_fraction, kFairKellyFraction.caption, separator);
    if (!scale.ok())
        return Fail(scale.error());
    if (texts.kelly_outcome < 1 || texts.kelly_outcome > prices.size())
        return Fail(ErrorKind::Input, "The Kelly stake is for outcome " + std::to_string(texts.kelly_outcome)
                                          + ", which has no price");
    const auto beyond = [](const Error& error) {
        return Fail(ErrorKind::Arithmetic, "The Kelly stake is beyond range: " + error.message);
    };
    const Result<KellyStake> kelly = Kelly(*percent, prices[texts.kelly_outcome - 1], *scale, *bankroll);
    if (!kelly)
        return beyond(kelly.error());
    // Rounding to cents is the checked arithmetic of the six: a stake past
    // its range fails by exception there.
    try {
        return MoneyText(kelly->stake, separator);
    } catch (const ErrorException& e) {
        return beyond(e.error());
    }
}

void WriteKelly(const FairOddsTexts& texts, std::span<const double> prices, char separator, FairOddsOutcome& result)
{
    const std::string field(kFairKellyStake.field);
    if (texts.your_probability.empty() && texts.bankroll.empty()) {
        result.outcome.cleared.push_back(field);
        return;
    }
    Result<std::string> kelly = KellyText(texts, prices, separator);
    if (kelly) {
        Write(result.outcome, field, *kelly);
    } else {
        result.outcome.cleared.push_back(field);
        result.warnings.push_back(std::move(kelly).error().message);
    }
}

} // namespace

std::string FairOddsText(double odds, FairNotation notation, char separator)
{
    // The Asian formats are the winnings on a stake of 1 and what follows from
    // them: a price of 1 wins nothing and has none, as in `kestrane-calc formats`.
    const bool asian = notation == FairNotation::HongKong || notation == FairNotation::Malay
                       || notation == FairNotation::Indonesian;
    if (asian && !(odds > 1))
        return {};
    switch (notation) {
    case FairNotation::EU: return TwoDecimalText(odds, separator);
    case FairNotation::UK: return ConvertedText(odds, 1, separator);
    case FairNotation::UKQuoted: return exchange::QuotedText(odds).value_or(std::string());
    case FairNotation::US: return ConvertedText(odds, 2, separator);
    case FairNotation::HongKong: return TwoDecimalText(AsianFromDecimal(odds).hk, separator);
    case FairNotation::Malay: return TwoDecimalText(AsianFromDecimal(odds).malay, separator);
    case FairNotation::Indonesian: break;
    }
    return TwoDecimalText(AsianFromDecimal(odds).indo, separator);
}

FieldName FairOddsField(FairColumn column, std::size_t row)
{
    return Names().Named(static_cast<std::size_t>(column), row);
}

std::span<const FieldName> FairOddsFields()
{
    return Names().table;
}

FairOddsOutcome RemoveMargin(const FairOddsTexts& texts, char separator)
{
    FairOddsOutcome result;
    const std::optional<std::vector<double>> prices = ReadBook(texts, separator, result.warnings);
    if (!prices) {
        result.outcome.ending = Ending::NoResult;
        return result;
    }
    // Every result field is written or emptied once; at most the book's rows'
    // probabilities, odds and stakes, the margin, parameter and Kelly stake are
    // written, and the other rows' three columns and the Kelly stake emptied.
    result.outcome.writes.reserve(3 * prices->size() + 3);
    result.outcome.cleared.reserve(3 * kFairOddsRows + 1 - 2 * prices->size());
    WriteFairBook(texts, *prices, separator, result);
    WriteStakes(texts, *prices, separator, result);
    WriteKelly(texts, *prices, separator, result);
    return result;
}

} // namespace kestrane
