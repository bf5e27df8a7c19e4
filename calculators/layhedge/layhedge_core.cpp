#include "calculators/layhedge/layhedge_core.h"

#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/exchange/hedge.h"
#include "odds/exchange/lay.h"
#include "odds/exchange/price.h"

#include <algorithm>

namespace kestrane {
namespace {

std::string Field(std::string_view caption)
{
    const auto found = std::find_if(kLayHedgeFields.begin(), kLayHedgeFields.end(),
                                    [&](const FieldName& f) { return f.caption == caption; });
    return std::string(found->field);
}

// Reads the window's texts into the sum's input, warning about each field
// whose text does not read, and noting each field that is empty or holds a
// text the exact reader refuses; false when any field did.
class Reader {
public:
    Reader(char separator, Outcome& outcome)
        : separator_(separator), outcome_(outcome)
    {
    }

    std::int64_t Cents(const std::string& text, std::string_view caption)
    {
        if (text.empty())
            return Empty(caption);
        if (const auto cents = ParseCents(text, separator_))
            return *cents;
        return Warn(caption, text + " is not an amount in whole cents\rExample: 10 or 2.50");
    }

    // A price that the calculators' reader does not take is warned about and
    // emptied, as everywhere; one it takes is read exactly, and one the exact
    // reader refuses (5, which is no US price, or 2,500) is named with why.
    exchange::Price Odds(const std::string& text, std::string_view caption)
    {
        if (text.empty()) {
            Empty(caption);
            return {};
        }
        OddsEntry entry = EditToDec(text, separator_);
        if (entry.warning) {
            Warn(caption, std::move(*entry.warning));
            return {};
        }
        Result<exchange::Price> price = exchange::ReadExchangePrice(text, caption, separator_);
        if (!price.ok()) {
            notes_.push_back(price.error().message);
            Missing();
            return {};
        }
        return *price;
    }

    int Commission(const std::string& text, std::string_view caption)
    {
        if (text.empty())
            return Empty(caption);
        if (const auto hundredths = ParseCommission(text, separator_))
            return *hundredths;
        return Warn(caption, text + " is not a per cent with at most two decimals\rExample: 5 or 2.5");
    }

    bool Complete() const { return complete_; }

    // What the window says about the fields that gave nothing to read, one to a line.
    std::optional<std::string> Notes() const
    {
        if (notes_.empty())
            return std::nullopt;
        std::string text = notes_.front();
        for (std::size_t i = 1; i < notes_.size(); ++i)
            text += "\r" + notes_[i];
        return text;
    }

private:
    int Missing()
    {
        complete_ = false;
        return 0;
    }

    int Empty(std::string_view caption)
    {
        notes_.push_back(std::string(caption) + " is empty");
        return Missing();
    }

    int Warn(std::string_view caption, std::string text)
    {
        outcome_.warnings.push_back({Field(caption), std::move(text)});
        return Missing();
    }

    char separator_;
    Outcome& outcome_;
    std::vector<std::string> notes_;
    bool complete_ = true;
};

ColourWrite ProfitColour(std::string_view caption, std::int64_t cents)
{
    return {Field(caption), cents > 0 ? FieldColour::LightGreen : FieldColour::LightRed};
}

// Runs `sum` once every field has read and hands its result to `show`, which
// writes the results and their colours; what the sum refuses, an Exchange
// error, becomes the refusal. After a field that is empty or does not read,
// nothing runs: the fields that gave nothing to read are named in the refusal.
template <typename Sum, typename Show>
void ShowSum(LayHedgeOutcome& shown, const Reader& read, Sum sum, Show show)
{
    shown.outcome.ending = Ending::NoResult;
    if (!read.Complete()) {
        shown.refusal = read.Notes();
        return;
    }
    const auto result = sum();
    if (!result) {
        shown.refusal = result.error().message;
        return;
    }
    show(*result);
    shown.outcome.ending = Ending::Complete;
}

} // namespace

LayHedgeOutcome LayWindowOutcome(const LayTexts& texts, char separator)
{
    LayHedgeOutcome shown;
    Outcome& outcome = shown.outcome;
    for (const char* caption : {"Lay stake", "Liability", "Profit if back wins", "Profit if lay wins",
                                "Free bet kept (%)"})
        outcome.cleared.push_back(Field(caption));
    Reader read(separator, outcome);
    exchange::LayInput bet;
    bet.back_stake = read.Cents(texts.back_stake, "Back stake");
    bet.back_odds = read.Odds(texts.back_odds, "Back odds");
    bet.lay_odds = read.Odds(texts.lay_odds, "Lay odds");
    bet.commission = read.Commission(texts.commission, "Commission (%)");
    bet.kind = static_cast<exchange::BetKind>(texts.kind);
    ShowSum(shown, read, [&] { return exchange::Lay(bet); }, [&](const exchange::LayOutcome& lay) {
        outcome.writes = {
            {Field("Lay stake"), CentsText(lay.lay_stake, separator)},
            {Field("Liability"), CentsText(lay.liability, separator)},
            {Field("Profit if back wins"), CentsText(lay.if_back_wins, separator)},
            {Field("Profit if lay wins"), CentsText(lay.if_lay_wins, separator)},
        };
        if (lay.kept)
            outcome.writes.push_back({Field("Free bet kept (%)"), CentsText(*lay.kept, separator)});
        shown.colours = {ProfitColour("Profit if back wins", lay.if_back_wins),
                         ProfitColour("Profit if lay wins", lay.if_lay_wins)};
    });
    return shown;
}

LayHedgeOutcome HedgeWindowOutcome(const HedgeTexts& texts, char separator)
{
    LayHedgeOutcome shown;
    Outcome& outcome = shown.outcome;
    for (const char* caption : {"Hedge stake", "Hedge liability", "Profit if it wins", "Profit if it loses"})
        outcome.cleared.push_back(Field(caption));
    Reader read(separator, outcome);
    exchange::HedgeInput bet;
    bet.open = texts.open == 0 ? exchange::Side::kBack : exchange::Side::kLay;
    bet.stake = read.Cents(texts.stake, "Open stake");
    bet.odds = read.Odds(texts.odds, "Open odds");
    bet.current = read.Odds(texts.current, "Current odds");
    bet.commission = read.Commission(texts.commission, "Commission (%)");
    bet.venue = texts.both_on_exchange ? exchange::Venue::kExchange : exchange::Venue::kBookmaker;
    ShowSum(shown, read, [&] { return exchange::Hedge(bet); }, [&](const exchange::HedgeOutcome& hedge) {
        outcome.writes = {
            {Field("Hedge stake"), CentsText(hedge.stake, separator)},
            {Field("Hedge liability"), CentsText(hedge.liability, separator)},
            {Field("Profit if it wins"), CentsText(hedge.if_wins, separator)},
            {Field("Profit if it loses"), CentsText(hedge.if_loses, separator)},
        };
        shown.colours = {ProfitColour("Profit if it wins", hedge.if_wins),
                         ProfitColour("Profit if it loses", hedge.if_loses)};
    });
    return shown;
}

} // namespace kestrane
