#include "odds/football/quarterline.h"

#include "odds/inputerror.h"

#include <string>

namespace kestrane::football {
namespace {

// A line's size is a few goals; this bound keeps 4 * goals + quarters far from overflow.
constexpr int kMostLineGoals = 1000;

int Sign(long value) { return (value > 0) - (value < 0); }

} // namespace

LineOutcome LineResult(int margin, int line_quarters)
{
    // Two parts of half the stake each; a whole or half line has both parts on it.
    const bool quarter = (line_quarters % 2) != 0;
    const long low = 4L * margin + line_quarters - (quarter ? 1 : 0);
    const long high = 4L * margin + line_quarters + (quarter ? 1 : 0);
    switch (Sign(low) + Sign(high)) {
    case 2: return LineOutcome::Won;
    case 1: return LineOutcome::HalfWon;
    case 0: return LineOutcome::Push; // both parts void: the parts are 2 quarters apart, never +/-
    case -1: return LineOutcome::HalfLost;
    default: return LineOutcome::Lost;
    }
}

LineOutcome HandicapResult(int goals_for, int goals_against, int line_quarters)
{
    return LineResult(goals_for - goals_against, line_quarters);
}

LineOutcome OverResult(int total_goals, int line_quarters) { return LineResult(total_goals, -line_quarters); }

LineOutcome UnderResult(int total_goals, int line_quarters) { return LineResult(-total_goals, line_quarters); }

Result<int> ReadLineQuarters(std::string_view text, std::string_view what)
{
    const auto refuse = [&](std::string_view why) {
        return Fail(ErrorKind::Input, std::string(what) + " " + Quoted(text) + " " + std::string(why));
    };
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long goals = 0;
    std::size_t whole_digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        goals = goals * 10 + (text[at] - '0');
        if (goals > kMostLineGoals)
            return refuse("is beyond " + std::to_string(kMostLineGoals) + " goals");
        ++at;
        ++whole_digits;
    }
    // The fraction in hundredths; digits past the second must be zeros.
    int hundredths = 0;
    std::size_t fraction_digits = 0;
    bool past_hundredths_nonzero = false;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (fraction_digits < 2)
                hundredths += (text[at] - '0') * (fraction_digits == 0 ? 10 : 1);
            else if (text[at] != '0')
                past_hundredths_nonzero = true;
            ++at;
            ++fraction_digits;
        }
    }
    if (at != text.size() || whole_digits + fraction_digits == 0)
        return refuse("is not a number");
    if (past_hundredths_nonzero || hundredths % 25 != 0)
        return refuse("is not a multiple of 0.25");
    const int quarters = static_cast<int>(goals) * 4 + hundredths / 25;
    return negative ? -quarters : quarters;
}

} // namespace kestrane::football
