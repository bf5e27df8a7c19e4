/*
 * Turns a row of column texts into a checked, settled bet, and a bet back into such a row. Reading
 * stops at the first text that fails and answers with an Input error instead of a bet; the side
 * and bet type are read first, then the legs with their closing books, and settling comes last
 * because it works on the filled bet. The helpers pass views into the row's own strings, so the
 * row has to stay unchanged while it is read. The written form is also what the ledger compares
 * when a bet is edited.
 */
#include "ledger/betrow.h"

#include "ledger/settlebet.h"
#include "odds/cents.h"
#include "odds/entry.h"
#include "odds/inputerror.h"
#include "odds/margin/fairodds.h"
#include "odds/settle/bettype.h"
#include "odds/exactprice.h"
#include "odds/settle/terms.h"

#include <algorithm>
#include <variant>

namespace kestrane::ledger {
namespace {

// A field's text in a message: quoted, and cut to a screenful.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kMost = 200;
    std::string quoted = "\"";
    quoted += text.substr(0, kMost);
    quoted += text.size() > kMost ? "...\"" : "\"";
    return quoted;
}

// Cuts blanks and tabs off both ends without copying: the result is a view into `text`, and a text
// of blanks alone gives an empty one. A line break does not count as a blank and stays.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The parts of a text apart by `mark`, each trimmed; empty parts kept.
std::vector<std::string_view> Parts(std::string_view text, char mark)
{
    // An empty text gives one empty part, and "a;" gives "a" and an empty one, so there is one
    // part more than there are marks. ReadLegs counts on this: an empty closing column is one
    // entry, which fits a bet of any number of legs.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(mark, start);
        parts.push_back(Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Whether the `count` characters from `at` are digits with a value from `least` to `most`, both
// included. The caller makes sure they lie within the text. A month of "13", held to 1 to 12,
// fails.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int least, int most)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= least && value <= most;
}

bool IsPlaced(std::string_view date)
{
    // The length comes first: the fixed positions read below exist only in a text of 10 or 16
    // characters.
    if (date.size() != 10 && date.size() != 16)
        return false;
    if (!Digits(date, 0, 4, 1900, 9999) || date[4] != '-' || !Digits(date, 5, 2, 1, 12) || date[7] != '-'
        || !Digits(date, 8, 2, 1, 31))
        return false;
    return date.size() == 10
        || ((date[10] == ' ' || date[10] == 'T') && Digits(date, 11, 2, 0, 23) && date[13] == ':'
            && Digits(date, 14, 2, 0, 59));
}

Failed InputFail(std::string message) { return Fail(ErrorKind::Input, std::move(message)); }

// A leg's price as typed, exactly; `name` is how the message names it.
Result<LedgerLeg> ReadPriceText(std::string_view price, const std::string& name)
{
    if (price.empty())
        return InputFail(name + " is empty");
    Result<mpq_class> odds = ReadExactPrice(price, name, '.');
    if (!odds)
        return InputFail(name + " " + Quoted(price) + " is not a price above 1 (2.37, 5/1, +150)");
    LedgerLeg leg;
    leg.price = std::string(price);
    // Numerator and denominator are kept as whole-number texts, so no rounding enters: "2.37"
    // gives 237 and 100, "5/1" is 6 in EU odds and gives 6 and 1, "+150" gives 5 and 2.
    leg.price_num = odds->get_num().get_str();
    leg.price_den = odds->get_den().get_str();
    return leg;
}

// The closing book and the leg's outcome in it.
Status ReadClosing(std::string_view book, std::string_view outcome, const std::string& name, LedgerLeg& leg)
{
    const std::vector<std::string_view> prices = Words(book);
    if (prices.empty()) {
        // No book and no outcome leaves the leg's closing "" and its outcome 0, which
        // ClosingLineValue takes as no closing price; an outcome alone points at nothing and is
        // refused.
        if (!outcome.empty())
            return InputFail(name + "outcome " + Quoted(outcome) + " needs a closing book");
        return Ok();
    }
    if (prices.size() > kMostPrices)
        return InputFail(name + "closing book has " + std::to_string(prices.size()) + " prices, more than "
                         + std::to_string(kMostPrices));
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const auto price = ReadPrice(prices[i], name + "closing price " + std::to_string(i + 1), '.');
        if (!price)
            return Fail(price.error());
    }
    int place = 1;
    if (outcome.empty()) {
        if (prices.size() > 1)
            return InputFail(name + "outcome is needed: which of the closing book's " + std::to_string(prices.size())
                             + " prices the bet is on");
    } else {
        // At most two digits, so std::stoi neither throws nor overflows; anything else becomes 0,
        // which the range check below refuses along with a typed "0". With three prices "3" passes
        // and "4" does not.
        const bool digits = outcome.size() <= 2 && outcome.find_first_not_of("0123456789") == std::string_view::npos;
        place = digits ? std::stoi(std::string(outcome)) : 0;
        if (place < 1 || place > static_cast<int>(prices.size()))
            return InputFail(name + "outcome " + Quoted(outcome) + " is not a place from 1 to "
                             + std::to_string(prices.size()) + " in the closing book");
    }
    // The book is put together again with one blank between prices, however many were typed,
    // because ReadLegLine splits it at each single blank.
    leg.closing.clear();
    for (std::string_view price : prices) {
        if (!leg.closing.empty())
            leg.closing += ' ';
        leg.closing += price;
    }
    leg.outcome = place;
    return Ok();
}

// Fills bet.legs from odds and result, or from the legs column when that holds text; the two forms
// exclude each other. Prices, results, closings and outcomes are matched by position.
Status ReadLegs(const BetRow& row, Bet& bet)
{
    std::vector<std::string_view> prices;
    std::vector<std::string_view> results;
    const bool single = row[kLegs].empty();
    if (single) {
        prices.push_back(Trimmed(row[kOdds]));
        results.push_back(Trimmed(row[kResult]));
    } else {
        if (!Trimmed(row[kOdds]).empty() || !Trimmed(row[kResult]).empty())
            return InputFail("odds and result are for a single; a bet of legs gives each leg's price and result in legs");
        for (std::string_view leg : Parts(row[kLegs], ';')) {
            // The price ends at the first blank and the rest is the result: "4.0 placed pos=2"
            // gives "4.0" and "placed pos=2". With no blank, substr takes the whole entry and the
            // result is left empty.
            const std::size_t blank = leg.find_first_of(" \t");
            prices.push_back(leg.substr(0, blank));
            results.push_back(blank == std::string_view::npos ? std::string_view{} : Trimmed(leg.substr(blank)));
        }
        // A ';' at the end leaves empty entries, which are dropped. One entry is kept even so, and
        // an empty one between legs stays, so that ReadPriceText reports the missing price under
        // its leg's number.
        while (prices.size() > 1 && prices.back().empty() && results.back().empty()) {
            prices.pop_back();
            results.pop_back();
        }
    }
    const std::vector<std::string_view> closings = Parts(row[kClosing], ';');
    const std::vector<std::string_view> outcomes = Parts(row[kOutcome], ';');
    // Fewer entries than legs are allowed, the legs past the last one having no book; more would
    // have no leg to belong to.
    if (closings.size() > prices.size() || outcomes.size() > prices.size())
        return InputFail("closing and outcome give one entry a leg, apart by ';': " + std::to_string(prices.size())
                         + (prices.size() == 1 ? " leg" : " legs") + ", not " + std::to_string(closings.size()));
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::string leg_name = single ? std::string() : "leg " + std::to_string(i + 1) + " ";
        Result<LedgerLeg> leg = ReadPriceText(prices[i], single ? "odds" : leg_name + "price");
        if (!leg.ok())
            return Fail(std::move(leg).error());
        leg->result = results[i].empty() ? "open" : std::string(results[i]);
        if (Status closing = ReadClosing(i < closings.size() ? closings[i] : std::string_view{},
                                         i < outcomes.size() ? outcomes[i] : std::string_view{}, leg_name, *leg);
            !closing.ok())
            return closing;
        bet.legs.push_back(std::move(*leg));
    }
    return Ok();
}

Status ReadKind(const BetRow& row, Bet& bet)
{
    const std::string_view side = Trimmed(row[kSide]);
    if (side.empty() || side == "slip")
        bet.side = Side::kSlip;
    else if (side == "back")
        bet.side = Side::kBack;
    else if (side == "lay")
        bet.side = Side::kLay;
    else
        return InputFail("side " + Quoted(side) + " is back or lay (or empty for a bookmaker's slip)");

    const std::string_view type = Trimmed(row[kBetType]);
    const std::string_view terms = Trimmed(row[kTerms]);
    const std::string_view commission = Trimmed(row[kCommission]);
    if (bet.side == Side::kSlip) {
        const Result<const BetType*> named = BetTypeNamed(type.empty() ? "singles" : type);
        if (!named.ok())
            return InputFail("bet " + named.error().message);
        // The name that BetTypeNamed's answer carries is stored rather than the typed text, since
        // WriteBetRow and ClosingLineValue go by the stored name.
        bet.bet_type = std::string((*named)->name);
        if (!terms.empty()) {
            if (Result<Terms> read = ReadTerms(terms); !read.ok())
                return InputFail(read.error().message);
        }
        bet.terms = std::string(terms);
        if (!commission.empty())
            return InputFail("commission " + Quoted(commission) + " is for an exchange bet (side back or lay)");
        return Ok();
    }
    if (!type.empty() && type != "singles" && type != "single")
        return InputFail("bet " + Quoted(type) + ": an exchange bet is a single");
    if (!terms.empty())
        return InputFail("terms " + Quoted(terms) + ": an exchange bet has no each-way terms");
    if (!commission.empty()) {
        // The commission is held in hundredths of a per cent: "2.5" is 250, and 10000 is the whole
        // 100 per cent.
        const std::optional<int> hundredths = ParseCommission(commission, '.');
        if (!hundredths || *hundredths > 10000)
            return InputFail("commission " + Quoted(commission) + " is not a per cent from 0 to 100 with at most two decimals");
        bet.commission = *hundredths;
    }
    return Ok();
}

std::vector<std::string> ReadTags(std::string_view text)
{
    std::vector<std::string> tags;
    for (std::string_view tag : Parts(text, ';'))
        if (!tag.empty())
            tags.emplace_back(tag);
    // std::unique drops equal neighbours only, hence the sort first: "b;a;;b" becomes a, b. It
    // also makes the order of typing irrelevant when Replace compares two rows.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

} // namespace

int ColumnNamed(std::string_view name)
{
    // The match is exact, capitals included. The index found doubles as a Column value, which
    // holds as long as kColumns and Column list the columns in the same order.
    const auto found = std::find(kColumns.begin(), kColumns.end(), name);
    return found == kColumns.end() ? -1 : static_cast<int>(found - kColumns.begin());
}

Result<Bet> ReadBetRow(const BetRow& row)
{
    Bet bet;
    const std::string_view placed = Trimmed(row[kDate]);
    if (!IsPlaced(placed))
        return InputFail(placed.empty() ? std::string("date is empty")
                                        : "date " + Quoted(placed) + " is not YYYY-MM-DD or YYYY-MM-DD HH:MM");
    bet.placed = std::string(placed);
    // Bets are sorted by this text, where 'T' comes after ' ', so times get one separator:
    // "2021-01-02T15:30" is kept as "2021-01-02 15:30".
    if (bet.placed.size() == 16)
        bet.placed[10] = ' ';
    bet.event = std::string(Trimmed(row[kEvent]));
    bet.market = std::string(Trimmed(row[kMarket]));
    bet.selection = std::string(Trimmed(row[kSelection]));
    bet.bookmaker = std::string(Trimmed(row[kBookmaker]));
    bet.sport = std::string(Trimmed(row[kSport]));
    bet.note = std::string(Trimmed(row[kNote]));
    bet.tags = ReadTags(row[kTags]);

    const std::string_view stake = Trimmed(row[kStake]);
    const std::optional<std::int64_t> cents = ParseCents(stake, '.');
    if (stake.empty())
        return InputFail("stake is empty");
    if (!cents || *cents <= 0 || *cents > kMostCents)
        return InputFail("stake " + Quoted(stake) + " is not an amount in whole cents above 0");
    bet.stake_cents = *cents;

    const std::string_view rounding = Trimmed(row[kRounding]);
    if (!rounding.empty() && rounding != "down" && rounding != "nearest")
        return InputFail("rounding " + Quoted(rounding) + " is down or nearest");
    bet.rounding = rounding.empty() ? "down" : std::string(rounding);

    if (Status kind = ReadKind(row, bet); !kind.ok())
        return Fail(std::move(kind).error());
    if (Status legs = ReadLegs(row, bet); !legs.ok())
        return Fail(std::move(legs).error());
    // Checked here because ReadLegs does not look at the side, and ClosingLineValue takes a lay's
    // price from its first leg alone.
    if (bet.side != Side::kSlip && bet.legs.size() != 1)
        return InputFail("an exchange bet has one selection, not " + std::to_string(bet.legs.size()) + " legs");
    if (Status settled = SettleBet(bet); !settled.ok())
        return Fail(std::move(settled).error());
    return bet;
}

BetRow WriteBetRow(const Bet& bet)
{
    BetRow row;
    row[kDate] = bet.placed;
    row[kEvent] = bet.event;
    row[kMarket] = bet.market;
    row[kSelection] = bet.selection;
    row[kBookmaker] = bet.bookmaker;
    row[kSport] = bet.sport;
    row[kNote] = bet.note;
    row[kStake] = CentsText(bet.stake_cents, '.');
    for (const std::string& tag : bet.tags)
        row[kTags] += (row[kTags].empty() ? "" : ";") + tag;
    // The short form holds one leg and no bet type, which reads back as "singles". Singles on
    // three legs, or one leg under another type, go out through bet and legs.
    const bool single = bet.legs.size() == 1 && bet.bet_type == "singles";
    if (single) {
        row[kOdds] = bet.legs.front().price;
        row[kResult] = bet.legs.front().result;
    } else {
        row[kBetType] = bet.bet_type;
        for (std::size_t i = 0; i < bet.legs.size(); ++i)
            row[kLegs] += (i == 0 ? "" : ";") + bet.legs[i].price + " " + bet.legs[i].result;
    }
    const bool any_closing =
        std::any_of(bet.legs.begin(), bet.legs.end(), [](const LedgerLeg& leg) { return !leg.closing.empty(); });
    if (any_closing) {
        for (std::size_t i = 0; i < bet.legs.size(); ++i) {
            const LedgerLeg& leg = bet.legs[i];
            // The marks are written for legs without a book too, as they keep the entries in step
            // with the legs: a book for the second of two legs gives ";1.9 1.9" and ";2".
            if (i > 0) {
                row[kClosing] += ';';
                row[kOutcome] += ';';
            }
            row[kClosing] += leg.closing;
            if (!leg.closing.empty())
                row[kOutcome] += std::to_string(leg.outcome);
        }
    }
    row[kTerms] = bet.terms;
    if (bet.side != Side::kSlip) {
        row[kSide] = SideName(bet.side);
        row[kCommission] = CentsText(bet.commission, '.');
    }
    row[kRounding] = bet.rounding == "down" ? "" : bet.rounding;
    return row;
}

Side SideStored(std::string_view name)
{
    return name == "back" ? Side::kBack : name == "lay" ? Side::kLay : Side::kSlip;
}

const char* SideName(Side side)
{
    switch (side) {
    case Side::kBack:
        return "back";
    case Side::kLay:
        return "lay";
    case Side::kSlip:
        break;
    }
    return "slip";
}

} // namespace kestrane::ledger
