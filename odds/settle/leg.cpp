#include "odds/settle/leg.h"

#include "odds/inputerror.h"
#include "odds/settle/error.h"
#include "odds/settle/exactodds.h"

#include <array>
#include <string>

namespace kestrane {
namespace {

constexpr std::array<std::pair<std::string_view, LegResult>, 5> kResults{{
    {"won", LegResult::kWon},
    {"placed", LegResult::kPlaced},
    {"lost", LegResult::kLost},
    {"void", LegResult::kVoid},
    {"open", LegResult::kOpen},
}};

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
        std::optional<mpq_class> odds = ExactOdds(price, separator_);
        if (!odds)
            throw Problem("the price " + Quoted(price) + " does not read (as 5/1, 6.0 or +500)");
        if (*odds <= 1)
            throw Problem("the price " + Quoted(price) + " is not above 1 in EU odds: it pays nothing");
        leg.odds = std::move(*odds);
        const std::string_view result = NextWord(text, at);
        if (result.empty())
            throw Problem("no result after the price (won, placed, lost, void or open)");
        leg.result = Result(result);
        bool have_position = false, have_dead_heat = false, have_rule4 = false;
        for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
            const std::size_t equals = word.find('=');
            const std::string_view key = word.substr(0, equals);
            const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
            if (key == "pos") {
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
            } else {
                throw Problem(Quoted(word) + " is not pos=P, dh=N, r4=D or terms=F:P");
            }
        }
        CheckPosition(leg, have_position);
        return leg;
    }

private:
    static SettleError Problem(const std::string& message) { return SettleError(message); }

    static LegResult Result(std::string_view word)
    {
        for (const auto& [name, result] : kResults) {
            if (word == name)
                return result;
        }
        throw Problem(Quoted(word) + " is not a result (won, placed, lost, void or open)");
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

    // A winner is first; a placed leg is not; a dead heat needs the position
    // it is for; the other results have neither.
    static void CheckPosition(Leg& leg, bool have_position)
    {
        switch (leg.result) {
        case LegResult::kWon:
            if (have_position && leg.position != 1)
                throw Problem("a winner's position is 1, not " + std::to_string(leg.position));
            leg.position = 1;
            return;
        case LegResult::kPlaced:
            if (have_position && leg.position == 1)
                throw Problem("placed is not first: pos=2 or more, or the leg won");
            if (!have_position && leg.dead_heat > 1)
                throw Problem("a placed dead heat needs the position it is for (pos=P)");
            return;
        default:
            if (have_position || leg.dead_heat > 1)
                throw Problem("a leg that did not finish placed has no position or dead heat");
        }
    }

    const char separator_;
};

} // namespace

std::string LegName(int number, std::string_view text)
{
    return "leg " + std::to_string(number) + " " + Quoted(text);
}

Leg ReadLeg(std::string_view text, int number, char separator)
{
    try {
        return LegReader(separator).Read(text);
    } catch (const SettleError& e) {
        throw SettleError(LegName(number, text) + ": " + e.Message());
    }
}

} // namespace kestrane
