/*
 * Translates between text and the match model in both directions, without any state of its own.
 * The readers take fields one by one and return the first failure as an Input error that names the
 * field, so a caller gets either complete input or one message. The writers turn markets into rows
 * and rows into texts, with an empty text where there is nothing to show. Figures use the
 * separator passed in, but row names are built with a point.
 */
#include "calculators/matchmodel/matchmodel_core.h"

#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/football/message.h"
#include "odds/football/quarterline.h"
#include "odds/football/value.h"
#include "odds/inputerror.h"
#include "odds/numtext.h"
#include "odds/parse.h"

#include <cmath>

namespace kestrane {
namespace {

using football::LineOdds;
using football::Markets;
using football::Price;
using football::TotalLine;
using football::WinOrLose;

Failed InputFailure(std::string message) { return Fail(ErrorKind::Input, std::move(message)); }

// A figure of the model typed in a field; empty is `empty_value` where one is given.
Result<double> ReadFigure(std::string_view text, std::string_view name, char separator,
                          std::optional<double> empty_value = std::nullopt)
{
    // An empty text and one of spaces only both count as empty. That is an error unless the caller
    // gave a value to stand for it, as is done for rho.
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        if (empty_value)
            return *empty_value;
        return InputFailure(std::string(name) + " is empty");
    }
    const Result<double> value = ParseDecimal(text, separator);
    // The finite test also refuses an infinity or a NaN, should the parser yield one, so neither
    // gets into the grid's input.
    if (!value || !std::isfinite(*value))
        return InputFailure(std::string(name) + " " + Quoted(text) + " is not a number");
    return *value;
}

void AddPrice(std::vector<MarketRow>& rows, std::string name, const Price& price)
{
    // Simple bets become LineOdds like the totals and handicaps, so that RowTexts can treat every
    // row alike.
    rows.push_back({std::move(name), WinOrLose(price)});
}

void AddTotals(std::vector<MarketRow>& rows, std::string_view side, const std::vector<TotalLine>& lines)
{
    // The whole match has no side and starts with a capital, "Over 2.5"; a team's total puts the
    // side first, "Home over 1.5". The names are joined from these parts, over before under for
    // each line.
    const std::string prefix = side.empty() ? std::string() : std::string(side) + " ";
    const std::string over = side.empty() ? "Over " : "over ";
    const std::string under = side.empty() ? "Under " : "under ";
    for (const TotalLine& line : lines) {
        const std::string text = LineText(line.over.line_quarters, false, '.');
        rows.push_back({prefix + over + text, line.over});
        rows.push_back({prefix + under + text, line.under});
    }
}

std::string MarginName(const football::MarginPrice& margin)
{
    // A margin of 0 is the draw and ignores or_more. Otherwise the sign picks the side and the
    // size is written without it: -3 with or_more gives "Margin: away by 3 or more".
    if (margin.margin == 0)
        return "Margin: draw";
    const std::string side = margin.margin > 0 ? "home" : "away";
    return "Margin: " + side + " by " + std::to_string(std::abs(margin.margin)) + (margin.or_more ? " or more" : "");
}

std::string Percent(double probability, char separator) { return TwoDecimalText(probability * 100, separator); }

std::string OddsText(double odds, FairNotation notation, char separator)
{
    // A bet that cannot win has no price to show.
    return std::isfinite(odds) ? FairOddsText(odds, notation, separator) : std::string();
}

} // namespace

Result<football::GridInput> ReadGoals(const GoalsTexts& texts, char separator)
{
    // Fields are read in the order of the window, so with several bad ones the message is about
    // the first.
    const Result<double> home = ReadFigure(texts.home_goals, "Home expected goals", separator);
    if (!home)
        return Fail(home.error());
    const Result<double> away = ReadFigure(texts.away_goals, "Away expected goals", separator);
    if (!away)
        return Fail(away.error());
    const Result<double> rho = ReadFigure(texts.rho, "Rho", separator, 0.0);
    if (!rho)
        return Fail(rho.error());
    return football::GridInput{*home, *away, *rho};
}

Result<football::FromOddsInput> ReadPrices(const PricesTexts& texts, char separator)
{
    football::FromOddsInput input;
    input.method = texts.method;
    // Prices go through ReadPrice rather than ReadFigure, since they may be in any notation: the
    // fraction 13/5 is 2.6 plus the stake, so 3.6.
    const Result<double> home = ReadPrice(texts.home, "Home price", separator);
    if (!home)
        return Fail(home.error());
    const Result<double> draw = ReadPrice(texts.draw, "Draw price", separator);
    if (!draw)
        return Fail(draw.error());
    const Result<double> away = ReadPrice(texts.away, "Away price", separator);
    if (!away)
        return Fail(away.error());
    input.home = *home;
    input.draw = *draw;
    input.away = *away;

    const auto blank = [](std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; };
    // Only when all three are blank is the totals line left out. As soon as one is filled, the
    // other two are required, and the checks below name the one at fault.
    if (blank(texts.total_line) && blank(texts.over) && blank(texts.under)) {
        // Rho is read in this branch alone. With a totals line typed, even unreadable text in the
        // rho field causes no error, because it is never looked at.
        const Result<double> rho = ReadFigure(texts.rho, "Rho", separator, 0.0);
        if (!rho)
            return Fail(rho.error());
        input.rho = *rho;
        return input;
    }
    if (blank(texts.total_line))
        return InputFailure("Total line is empty: type the line with its over and under prices, or none of them");
    // The line is counted in whole quarters to keep it exact: "2.5" is 10 and "2.25" is 9. The
    // reader's own error is replaced by a message that shows the accepted form.
    const Result<int> quarters = football::ReadLineQuarters(texts.total_line, "Total line");
    if (!quarters)
        return InputFailure("Total line " + Quoted(texts.total_line) +
                            " is not a line in quarter goals (such as 2.5 or 2.25)");
    // The reader is also suited to handicaps, which may be 0 or negative; a total of goals needs a
    // line above 0.
    if (*quarters <= 0)
        return InputFailure("Total line " + Quoted(texts.total_line) + " is not above 0");
    const Result<double> over = ReadPrice(texts.over, "Over price", separator);
    if (!over)
        return Fail(over.error());
    const Result<double> under = ReadPrice(texts.under, "Under price", separator);
    if (!under)
        return Fail(under.error());
    input.total = football::TotalsPrices{*quarters, *over, *under};
    return input;
}

std::vector<MarketRow> MarketRows(const Markets& markets)
{
    std::vector<MarketRow> rows;
    // Only a size hint to avoid moving the rows as the list grows; the list can hold more or
    // fewer. Each total line and each Asian line adds two rows.
    rows.reserve(8 + 4 * markets.totals.size() + 2 * markets.asian.size() + 16);
    AddPrice(rows, "Home", markets.home);
    AddPrice(rows, "Draw", markets.draw);
    AddPrice(rows, "Away", markets.away);
    AddPrice(rows, "Home or draw", markets.home_or_draw);
    AddPrice(rows, "Home or away", markets.home_or_away);
    AddPrice(rows, "Draw or away", markets.draw_or_away);
    AddPrice(rows, "Draw no bet: home", markets.draw_no_bet_home);
    AddPrice(rows, "Draw no bet: away", markets.draw_no_bet_away);
    AddPrice(rows, "Both teams to score: yes", markets.btts_yes);
    AddPrice(rows, "Both teams to score: no", markets.btts_no);
    AddTotals(rows, "", markets.totals);
    // Two passes over the same lines keep all home handicaps together ahead of the away ones. Each
    // side is named from its own quarters, so the away name carries the away side's sign.
    for (const football::AsianLine& line : markets.asian)
        rows.push_back({"Home " + LineText(line.home.line_quarters, true, '.'), line.home});
    for (const football::AsianLine& line : markets.asian)
        rows.push_back({"Away " + LineText(line.away.line_quarters, true, '.'), line.away});
    AddTotals(rows, "Home", markets.home_totals);
    AddTotals(rows, "Away", markets.away_totals);
    for (const football::MarginPrice& margin : markets.margins)
        AddPrice(rows, MarginName(margin), margin.price);
    AddPrice(rows, "Home clean sheet", markets.home_clean_sheet);
    AddPrice(rows, "Away clean sheet", markets.away_clean_sheet);
    AddPrice(rows, "Home win to nil", markets.home_win_to_nil);
    AddPrice(rows, "Away win to nil", markets.away_win_to_nil);
    AddPrice(rows, "Odd total", markets.odd_total);
    AddPrice(rows, "Even total", markets.even_total);
    return rows;
}

std::string LineText(int quarters, bool signed_line, char separator)
{
    // Every quarter line is exact in two decimals; whole and half lines drop
    // the zeros a bettor does not write.
    std::string text = CentsText(std::abs(quarters) * 25, separator);
    // Zeros are removed only as far as the separator, which stops the loop, so those of a whole
    // number survive: 40 quarters give "10.00", then "10.", then "10". Ten quarters give "2.50"
    // and end as "2.5".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == separator)
        text.pop_back();
    // The digits were made from the absolute value, so the sign is added here. Level stays "0"
    // without a sign, and a negative line keeps its minus even when no sign was asked for.
    if (signed_line && quarters != 0)
        text.insert(text.begin(), quarters < 0 ? '-' : '+');
    else if (quarters < 0)
        text.insert(text.begin(), '-');
    return text;
}

MarketTexts RowTexts(const MarketRow& row, FairNotation notation, std::optional<double> your_price, char separator)
{
    MarketTexts texts;
    const double odds = row.odds.fair_odds;
    // Fair odds of 2 give 1 / 2, shown as "50.00". Infinite odds, from a bet that cannot win, and
    // odds of 0 or less give 0 instead of a meaningless quotient.
    texts.probability = Percent(std::isfinite(odds) && odds > 0 ? 1 / odds : 0, separator);
    texts.fair_odds = OddsText(odds, notation, separator);
    if (your_price)
        texts.expected_value = Percent(football::ExpectedValue(row.odds, *your_price), separator);
    return texts;
}

AsianTexts AsianLineTexts(const Markets& markets, int home_quarters, FairNotation notation, char separator)
{
    AsianTexts texts;
    // Lines are matched on the home side's quarters as whole numbers, so no rounding is involved.
    // If none matches, every text stays empty.
    for (const football::AsianLine& line : markets.asian) {
        if (line.home.line_quarters != home_quarters)
            continue;
        texts.won = Percent(line.home.won, separator);
        texts.half_won = Percent(line.home.half_won, separator);
        texts.push = Percent(line.home.push, separator);
        texts.half_lost = Percent(line.home.half_lost, separator);
        texts.lost = Percent(line.home.lost, separator);
        texts.home_odds = OddsText(line.home.fair_odds, notation, separator);
        // Both sides are in the same entry, so the away odds need no search of their own for the
        // opposite line.
        texts.away_odds = OddsText(line.away.fair_odds, notation, separator);
    }
    return texts;
}

std::string CellText(double probability, char separator)
{
    // Tenths of a per cent: the cents printer on a tenth of the figure, one
    // digit dropped. Rounded once, to the nearest.
    const long long tenths = std::llround(probability * 1000);
    std::string text = CentsText(tenths * 10, separator);
    text.pop_back();
    return text;
}

} // namespace kestrane
