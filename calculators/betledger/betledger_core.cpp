/*
 * Makes the text shown for bets and scores, and turns calculator slips into rows of ledger text.
 * BetCellText and BetSortValue take the same bet, CLV and column, one giving what is shown and the
 * other a number to order by, so a numeric column has to be handled in both. SettlerRow and LayRow
 * run the other way, copying what was typed into ledger columns without parsing it. Nothing is
 * kept between calls.
 */
#include "calculators/betledger/betledger_core.h"

#include "odds/cents.h"
#include "odds/numtext.h"

#include <cctype>
#include <limits>

namespace kestrane {
namespace {

// No value gives an empty string, which a table cell shows as a blank and ScoresText turns into
// "none". A ratio of 0.0533 becomes "5.33 %".
std::string Percent(const std::optional<double>& value, char separator)
{
    return value ? TwoDecimalText(*value * 100, separator) + " %" : std::string();
}

// Relies on the text ending in a point and two digits, so that the third character from the end is
// the point: "13.70" has five characters, index 2 is replaced, and "13,70" results.
std::string Money(ledger::Cents cents, char separator)
{
    std::string text = ledger::CentsDecimal(cents);
    if (separator != '.')
        text[text.size() - 3] = separator;
    return text;
}

} // namespace

std::string_view BetColumnHeading(BetColumn column)
{
    // Indexed by the enum's value, so the order here must follow BetColumn exactly. The entries
    // are string literals, whose closing null BetModel::headerData depends on.
    static constexpr std::array<std::string_view, kBetColumnCount> kHeadings = {
        "Bet", "Date", "Bookmaker", "Event", "Selection", "Type", "Legs", "Stake", "Returns", "Profit", "Status",
        "CLV raw", "CLV fair"};
    return kHeadings[static_cast<std::size_t>(column)];
}

std::string BetCellText(const ledger::Bet& bet, const ledger::BetClv& clv, BetColumn column, char separator)
{
    switch (column) {
    case BetColumn::Id:
        return std::to_string(bet.id);
    case BetColumn::Date:
        return bet.placed;
    case BetColumn::Bookmaker:
        return bet.bookmaker;
    case BetColumn::Event:
        return bet.event;
    case BetColumn::Selection:
        return bet.selection;
    case BetColumn::Bet:
        return bet.side == ledger::Side::kSlip ? bet.bet_type : SideName(bet.side);
    case BetColumn::Legs: {
        std::string legs;
        // The separator goes before each leg but the first. Testing for empty text is enough,
        // since even a leg with blank parts adds a space.
        for (const ledger::LedgerLeg& leg : bet.legs)
            legs += (legs.empty() ? "" : "; ") + leg.price + " " + leg.result;
        return legs;
    }
    case BetColumn::Stake:
        return CentsText(bet.total_stake_cents, separator);
    case BetColumn::Returns:
        return CentsText(bet.returns_cents, separator);
    case BetColumn::Profit:
        // An open bet has no profit yet and stays blank, where 0.00 would read as breaking even.
        return bet.settled ? CentsText(bet.ProfitCents(), separator) : std::string();
    case BetColumn::Status:
        return bet.settled ? "settled" : "open";
    case BetColumn::ClvRaw:
        return Percent(clv.raw, separator);
    case BetColumn::ClvFair:
        return Percent(clv.fair, separator);
    }
    return {};
}

double BetSortValue(const ledger::Bet& bet, const ledger::BetClv& clv, BetColumn column)
{
    // Lower than any real figure, so bets without a value stay together below even the largest
    // loss; 0 would mix them with the break-even bets.
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    switch (column) {
    case BetColumn::Id:
        return static_cast<double>(bet.id);
    case BetColumn::Stake:
        return static_cast<double>(bet.total_stake_cents);
    case BetColumn::Returns:
        return static_cast<double>(bet.returns_cents);
    case BetColumn::Profit:
        return bet.settled ? static_cast<double>(bet.ProfitCents()) : kNone;
    case BetColumn::ClvRaw:
        return clv.raw ? *clv.raw : kNone;
    case BetColumn::ClvFair:
        return clv.fair ? *clv.fair : kNone;
    default:
        return 0;
    }
}

std::string ScoresText(const ledger::Scores& s, std::string_view method, char separator)
{
    // The bracket is left open on purpose: one line below closes it with ")", the other with ", by
    // stake)".
    const std::string fair = " (fair, " + std::string(method);
    const auto or_none = [](std::string text) { return text.empty() ? std::string("none") : text; };
    std::string text;
    const auto line = [&text](std::string_view name, const std::string& value) {
        text += name;
        text += " = ";
        text += value;
        text += '\n';
    };
    line("Bets", std::to_string(s.bets));
    line("Settled", std::to_string(s.settled));
    line("Open", std::to_string(s.open) + ", stake " + Money(s.open_stake, separator));
    line("Stake", Money(s.stake, separator));
    line("Returns", Money(s.returns, separator));
    line("Profit", Money(s.profit, separator));
    line("ROI", or_none(Percent(s.roi, separator)));
    line("Strike Rate", or_none(Percent(s.strike_rate, separator)));
    // A price is no ratio, so it skips Percent, which would multiply it by 100.
    line("Average Price", s.average_price ? TwoDecimalText(*s.average_price, separator) : "none");
    line("Longest Losing Run", std::to_string(s.longest_losing_run));
    line("Maximum Drawdown", Money(s.max_drawdown, separator));
    line("CLV (raw)", or_none(Percent(s.clv_raw, separator)) + " over " + std::to_string(s.with_clv_raw) + " bets");
    line("CLV (raw, by stake)", or_none(Percent(s.clv_raw_weighted, separator)));
    line("CLV" + fair + ")", or_none(Percent(s.clv_fair, separator)) + " over " + std::to_string(s.with_clv_fair) + " bets");
    line("CLV" + fair + ", by stake)", or_none(Percent(s.clv_fair_weighted, separator)));
    line("Expected Profit", TwoDecimalText(s.expected_profit, separator) + " against an actual "
                                + Money(s.judged_profit, separator) + " on those bets");
    return text;
}

ledger::BetRow SettlerRow(const SettlerTexts& texts, const std::string& placed)
{
    ledger::BetRow row;
    row[ledger::kDate] = placed;
    row[ledger::kStake] = texts.unit_stake;
    std::string type = texts.bet;
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the step through unsigned char.
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    row[ledger::kBetType] = type;
    // The fraction and places fields hold text even when the bet is not each way, so the flag
    // alone decides whether terms are written.
    if (texts.each_way)
        row[ledger::kTerms] = texts.fraction + ":" + texts.places;
    for (const SettlerLegTexts& leg : texts.legs) {
        // The price decides whether a row counts as a leg, because its result box has a choice in
        // it even when unused. Prices in rows 1 and 3 alone give two legs, joined by one ";".
        if (leg.price.empty())
            continue;
        std::string text = leg.price + " " + leg.result;
        if (!leg.position.empty())
            text += " pos=" + leg.position;
        if (!leg.dead_heat.empty())
            text += " dh=" + leg.dead_heat;
        if (!leg.rule4.empty())
            text += " r4=" + leg.rule4;
        row[ledger::kLegs] += (row[ledger::kLegs].empty() ? "" : ";") + text;
    }
    return row;
}

ledger::BetRow LayRow(const LayTexts& texts, const std::string& lay_stake, const std::string& placed)
{
    ledger::BetRow row;
    row[ledger::kDate] = placed;
    row[ledger::kSide] = "lay";
    row[ledger::kStake] = lay_stake;
    row[ledger::kOdds] = texts.lay_odds;
    row[ledger::kCommission] = texts.commission;
    return row;
}

} // namespace kestrane
