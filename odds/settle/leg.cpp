#include "odds/settle/leg.h"

#include "odds/inputerror.h"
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

// Reads the words of one leg into `leg`, once. Each step returns whether it
// read, keeping what did not as a plain message, which ReadLeg puts after the
// leg's name: a Status a step would cost every word of every leg of a batch.
class LegReader {
public:
    LegReader(char separator, Leg& leg)
        : separator_(separator)
        , leg_(leg)
    {
    }

    bool Read(std::string_view text)
    {
        std::size_t at = 0;
        const std::string_view price = NextWord(text, at);
        if (price.empty())
            return Problem("empty: a leg is a price and a result, as 5/1 won");
        Result<mpq_class> odds = ReadExactPrice(price, "the price", separator_);
        if (!odds.ok())
            return Problem(std::move(odds).error().message);
        leg_.odds = std::move(*odds);
        const std::size_t after_price = at;
        const std::string_view second = NextWord(text, at);
        if (second.empty())
            return Problem(std::string("no result after the price (") + kResultList + ")");
        // A line bet may give its score instead of a result: its options come first then.
        line_first_ = IsLineWord(second);
        if (line_first_) {
            at = after_price;
        } else if (!SayResult(second)) {
            return false;
        }
        for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
            if (!Option(word))
                return false;
        }
        if (market_ || score_) {
            if (!SettleLine())
                return false;
        }
        if (Status finished = CheckFinish(leg_, have_position_); !finished.ok())
            return Problem(std::move(finished).error().message);
        return true;
    }

    // Why the leg did not read.
    const std::string& problem() const { return problem_; }

private:
    [[gnu::cold]] bool Problem(std::string message)
    {
        problem_ = std::move(message);
        return false;
    }

    // One word after the price (and the result, when it comes first).
    bool Option(std::string_view word)
    {
        const std::size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
        if (line_first_ && !result_said_ && equals == std::string_view::npos) {
            // After the line, its result: "1.94 ah=-0.75 half-won".
            return SayResult(word);
        }
        if (key == "pos")
            return Once(have_position_, word, WholeIn(value, 1, kMostRunners), "a position is 1 to 99", leg_.position);
        if (key == "dh") {
            return Once(have_dead_heat_, word, WholeIn(value, 1, kMostRunners), "a dead heat is of 1 to 99 runners",
                        leg_.dead_heat);
        }
        if (key == "r4")
            return Once(have_rule4_, word, WholeIn(value, 0, 90), "Rule 4 takes 0 to 90 pence", leg_.rule4);
        if (key == "terms") {
            if (leg_.terms)
                return Problem(Excerpt(word) + ": given twice");
            Result<Terms> terms = ReadTerms(value);
            if (!terms.ok())
                return Problem(std::move(terms).error().message);
            leg_.terms = std::move(*terms);
            return true;
        }
        if (const std::optional<LineMarket> named = MarketNamed(key)) {
            if (market_)
                return Problem(Excerpt(word) + ": a leg has one line (ah=, over= or under=)");
            market_ = named;
            return LineOf(key, value);
        }
        if (key == "score") {
            if (score_)
                return Problem(Excerpt(word) + ": given twice");
            return Score(word, value);
        }
        return Problem(Quoted(word) + " is not pos=P, dh=N, r4=D, terms=F:P, ah=L, over=L, under=L or score=H-A");
    }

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
    bool LineOf(std::string_view key, std::string_view value)
    {
        const Result<int> quarters = football::ReadLineQuarters(value, key);
        if (!quarters.ok())
            return Problem(quarters.error().message);
        if (*market_ != LineMarket::kHandicap && *quarters < 0)
            return Problem(Excerpt(std::string(key) + "=" + std::string(value)) + ": a total's line is 0 or more");
        line_ = *quarters;
        return true;
    }

    // "2-1": the selection's goals, then the opponent's.
    bool Score(std::string_view word, std::string_view value)
    {
        const std::size_t dash = value.find('-');
        if (dash != std::string_view::npos) {
            const std::optional<int> goals_for = WholeIn(value.substr(0, dash), 0, kMostGoals);
            const std::optional<int> goals_against = WholeIn(value.substr(dash + 1), 0, kMostGoals);
            if (goals_for && goals_against) {
                score_.emplace(*goals_for, *goals_against);
                return true;
            }
        }
        return Problem(Excerpt(word) + ": a score is the selection's goals and the opponent's, 0 to "
                       + std::to_string(kMostGoals) + " each, as score=2-1");
    }

    // A line bet settles from its score, or by the result said: never both,
    // and never as a race does (placed, a position, a dead heat).
    bool SettleLine()
    {
        if (!market_)
            return Problem("score= needs the line it settles (ah=L, over=L or under=L)");
        if (score_ && result_said_)
            return Problem("give the result or the score, not both");
        if (!score_ && !result_said_)
            return Problem(std::string("no result or score=H-A after the line (") + kResultList + ")");
        if (leg_.result == LegResult::kPlaced || leg_.dead_heat > 1 || leg_.rule4 > 0 || leg_.terms)
            return Problem("a line bet is not placed and has no dead heat, Rule 4 or each-way terms");
        if (score_)
            leg_.result = LineLegResult(*market_, line_, score_->first, score_->second);
        return true;
    }

    bool SayResult(std::string_view word)
    {
        const std::optional<LegResult> result = LegResultNamed(word);
        if (!result)
            return Problem(Quoted(word) + " is not a result (" + kResultList + ")");
        leg_.result = *result;
        result_said_ = true;
        return true;
    }

    // An option that takes a whole number, given once.
    bool Once(bool& seen, std::string_view word, std::optional<int> value, const char* rule, int& field)
    {
        if (seen)
            return Problem(Excerpt(word) + ": given twice");
        seen = true;
        if (!value)
            return Problem(Excerpt(word) + ": " + rule);
        field = *value;
        return true;
    }

    const char separator_;
    Leg& leg_;
    std::string problem_;
    bool line_first_ = false;
    bool result_said_ = false;
    bool have_position_ = false, have_dead_heat_ = false, have_rule4_ = false;
    std::optional<LineMarket> market_;
    int line_ = 0;
    std::optional<std::pair<int, int>> score_;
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

Status CheckFinish(Leg& leg, bool position_given)
{
    switch (leg.result) {
    case LegResult::kWon:
        if (position_given && leg.position != 1)
            return Fail(ErrorKind::Settle, "a winner's position is 1, not " + std::to_string(leg.position));
        leg.position = 1;
        return Ok();
    case LegResult::kPlaced:
        if (position_given && leg.position == 1)
            return Fail(ErrorKind::Settle, "placed is not first: pos=2 or more, or the leg won");
        if (!position_given && leg.dead_heat > 1)
            return Fail(ErrorKind::Settle, "a placed dead heat needs the position it is for (pos=P)");
        return Ok();
    default:
        if (position_given || leg.dead_heat > 1)
            return Fail(ErrorKind::Settle, "a leg that did not finish placed has no position or dead heat");
        return Ok();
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

Result<Leg> ReadLeg(std::string_view text, int number, char separator)
{
    return Filled<Leg>([&](Leg& leg) -> Status {
        LegReader reader(separator, leg);
        if (!reader.Read(text))
            return Fail(ErrorKind::Settle, LegName(number, text) + ": " + reader.problem());
        return Ok();
    });
}

} // namespace kestrane
