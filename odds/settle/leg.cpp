#include "odds/settle/leg.h"

#include "odds/inputerror.h"
#include "odds/settle/error.h"
#include "odds/exactprice.h"
#include "odds/football/quarterline.h"

#include <array>
#include <string>

namespace kestrane {
namespace {

constexpr std::array<std::pair<std::string_view, LegResult>, 8> kResults{{
    {"won", LegResult::kWon},
    {"placed", LegResult::kPlaced},
    {"lost", LegResult::kLost},
    {"void", LegResult::kVoid},
    {"open", LegResult::kOpen},
    {"half-won", LegResult::kHalfWon},
    {"push", LegResult::kPush},
    {"half-lost", LegResult::kHalfLost},
}};

// The results as the messages list them.
constexpr const char* kResultList = "won, placed, lost, void, open, half-won, push or half-lost";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The word at or after `at`, which moves past it; empty after the last.
std::string_view NextWord(std::string_view text, std::size_t& at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// Digits alone, from `lowest` to `highest`.
std::optional<int> WholeIn(std::string_view text, int lowest, int highest)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int n = std::stoi(std::string(text));
    if (n < lowest || n > highest)
        return std::nullopt;
    return n;
}

// Reads the words of one leg; each problem a plain message, which ReadLeg
// puts after the leg's name.
class LegReader {
public:
    explicit LegReader(char separator)
        : separator_(separator)
    {
    }

    Leg Read(std::string_view text)
    {
        std::size_t at = 0;
        const std::string_view price = NextWord(text, at);
        if (price.empty())
            throw Problem("empty: a leg is a price and a result, as 5/1 won");
        Leg leg;
        Result<mpq_class> odds = ReadExactPrice(price, "the price", separator_);
        if (!odds.ok())
            throw Problem(odds.error().message);
        leg.odds = std::move(*odds);
        const std::size_t after_price = at;
        const std::string_view second = NextWord(text, at);
        if (second.empty())
            throw Problem(std::string("no result after the price (") + kResultList + ")");
        // A line bet may give its score instead of a result: its options come first then.
        const bool line_first = IsLineWord(second);
        bool result_said = !line_first;
        if (result_said)
            leg.result = ResultWord(second);
        else
            at = after_price;
        bool have_position = false, have_dead_heat = false, have_rule4 = false;
        std::optional<LineMarket> market;
        int line = 0;
        std::optional<std::pair<int, int>> score;
        for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
            const std::size_t equals = word.find('=');
            const std::string_view key = word.substr(0, equals);
            const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
            if (line_first && !result_said && equals == std::string_view::npos) {
                // After the line, its result: "1.94 ah=-0.75 half-won".
                leg.result = ResultWord(word);
                result_said = true;
            } else if (key == "pos") {
                Once(have_position, word);
                leg.position = Checked(WholeIn(value, 1, kMostRunners), word, "a position is 1 to 99");
            } else if (key == "dh") {
                Once(have_dead_heat, word);
                leg.dead_heat = Checked(WholeIn(value, 1, kMostRunners), word, "a dead heat is of 1 to 99 runners");
            } else if (key == "r4") {
                Once(have_rule4, word);
                leg.rule4 = Checked(WholeIn(value, 0, 90), word, "Rule 4 takes 0 to 90 pence");
            } else if (key == "terms") {
                if (leg.terms)
                    throw Problem(Excerpt(word) + ": given twice");
                leg.terms = ReadTerms(value);
            } else if (const std::optional<LineMarket> named = MarketNamed(key)) {
                if (market)
                    throw Problem(Excerpt(word) + ": a leg has one line (ah=, over= or under=)");
                market = named;
                line = LineOf(*market, key, value);
            } else if (key == "score") {
                if (score)
                    throw Problem(Excerpt(word) + ": given twice");
                score = Score(word, value);
            } else {
                throw Problem(Quoted(word) + " is not pos=P, dh=N, r4=D, terms=F:P, ah=L, over=L, under=L or score=H-A");
            }
        }
        if (market || score)
            SettleLine(leg, market, line, score, result_said);
        CheckFinish(leg, have_position);
        return leg;
    }

private:
    static ErrorException Problem(const std::string& message) { return SettleException(message); }

    static bool IsLineWord(std::string_view word)
    {
        const std::string_view key = word.substr(0, word.find('='));
        return word.find('=') != std::string_view::npos && (MarketNamed(key) || key == "score");
    }

    static std::optional<LineMarket> MarketNamed(std::string_view key)
    {
        if (key == "ah")
            return LineMarket::kHandicap;
        if (key == "over")
            return LineMarket::kOver;
        if (key == "under")
            return LineMarket::kUnder;
        return std::nullopt;
    }

    // The line in quarter goals; a total's is 0 or more.
    static int LineOf(LineMarket market, std::string_view key, std::string_view value)
    {
        const Result<int> quarters = football::ReadLineQuarters(value, key);
        if (!quarters.ok())
            throw Problem(quarters.error().message);
        if (market != LineMarket::kHandicap && *quarters < 0)
            throw Problem(Excerpt(std::string(key) + "=" + std::string(value)) + ": a total's line is 0 or more");
        return *quarters;
    }

    // "2-1": the selection's goals, then the opponent's.
    static std::pair<int, int> Score(std::string_view word, std::string_view value)
    {
        const std::size_t dash = value.find('-');
        if (dash != std::string_view::npos) {
            const std::optional<int> goals_for = WholeIn(value.substr(0, dash), 0, kMostGoals);
            const std::optional<int> goals_against = WholeIn(value.substr(dash + 1), 0, kMostGoals);
            if (goals_for && goals_against)
                return {*goals_for, *goals_against};
        }
        throw Problem(Excerpt(word) + ": a score is the selection's goals and the opponent's, 0 to "
                      + std::to_string(kMostGoals) + " each, as score=2-1");
    }

    // A line bet settles from its score, or by the result said: never both,
    // and never as a race does (placed, a position, a dead heat).
    static void SettleLine(Leg& leg, std::optional<LineMarket> market, int line,
                           std::optional<std::pair<int, int>> score, bool result_said)
    {
        if (!market)
            throw Problem("score= needs the line it settles (ah=L, over=L or under=L)");
        if (score && result_said)
            throw Problem("give the result or the score, not both");
        if (!score && !result_said)
            throw Problem(std::string("no result or score=H-A after the line (") + kResultList + ")");
        if (leg.result == LegResult::kPlaced || leg.dead_heat > 1 || leg.rule4 > 0 || leg.terms)
            throw Problem("a line bet is not placed and has no dead heat, Rule 4 or each-way terms");
        if (score)
            leg.result = LineLegResult(*market, line, score->first, score->second);
    }

    static LegResult ResultWord(std::string_view word)
    {
        if (const std::optional<LegResult> result = LegResultNamed(word))
            return *result;
        throw Problem(Quoted(word) + " is not a result (" + kResultList + ")");
    }

    static void Once(bool& seen, std::string_view word)
    {
        if (seen)
            throw Problem(Excerpt(word) + ": given twice");
        seen = true;
    }

    static int Checked(std::optional<int> value, std::string_view word, const char* rule)
    {
        if (!value)
            throw Problem(Excerpt(word) + ": " + rule);
        return *value;
    }

    const char separator_;
};

} // namespace

std::optional<LegResult> LegResultNamed(std::string_view name)
{
    for (const auto& [word, result] : kResults) {
        if (word == name)
            return result;
    }
    return std::nullopt;
}

void CheckFinish(Leg& leg, bool position_given)
{
    switch (leg.result) {
    case LegResult::kWon:
        if (position_given && leg.position != 1)
            throw SettleException("a winner's position is 1, not " + std::to_string(leg.position));
        leg.position = 1;
        return;
    case LegResult::kPlaced:
        if (position_given && leg.position == 1)
            throw SettleException("placed is not first: pos=2 or more, or the leg won");
        if (!position_given && leg.dead_heat > 1)
            throw SettleException("a placed dead heat needs the position it is for (pos=P)");
        return;
    default:
        if (position_given || leg.dead_heat > 1)
            throw SettleException("a leg that did not finish placed has no position or dead heat");
    }
}

LegResult LineLegResult(LineMarket market, int line_quarters, int goals_for, int goals_against)
{
    football::LineOutcome outcome = football::LineOutcome::Lost;
    switch (market) {
    case LineMarket::kHandicap:
        outcome = football::HandicapResult(goals_for, goals_against, line_quarters);
        break;
    case LineMarket::kOver:
        outcome = football::OverResult(goals_for + goals_against, line_quarters);
        break;
    case LineMarket::kUnder:
        outcome = football::UnderResult(goals_for + goals_against, line_quarters);
        break;
    }
    switch (outcome) {
    case football::LineOutcome::Won:
        return LegResult::kWon;
    case football::LineOutcome::HalfWon:
        return LegResult::kHalfWon;
    case football::LineOutcome::Push:
        return LegResult::kPush;
    case football::LineOutcome::HalfLost:
        return LegResult::kHalfLost;
    case football::LineOutcome::Lost:
        break;
    }
    return LegResult::kLost;
}

std::string LegName(int number, std::string_view text)
{
    return "leg " + std::to_string(number) + " " + Quoted(text);
}

Leg ReadLeg(std::string_view text, int number, char separator)
{
    try {
        return LegReader(separator).Read(text);
    } catch (const ErrorException& e) {
        throw SettleException(LegName(number, text) + ": " + e.error().message);
    }
}

} // namespace kestrane
