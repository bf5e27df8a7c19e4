#include "cli/suggest.h"

#include <algorithm>

namespace kestrane::cli {
namespace {

// The edits from one text to the other: a character put in, left out or
// changed, or two side by side swapped ("legder" is one from "ledger"),
// counted on the whole table; names are short.
std::size_t Edits(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::string NotACommand(std::string_view text, const std::vector<std::string>& names)
{
    // A pasted screenful is not quoted whole.
    constexpr std::size_t kMostQuoted = 40;
    const std::string quoted = text.size() > kMostQuoted ? std::string(text.substr(0, kMostQuoted)) + "..."
                                                         : std::string(text);
    const std::string start = "`" + quoted + "` is not a command; ";
    const std::string* nearest = nullptr;
    std::size_t fewest = 0;
    if (text.size() <= 2 * kMostQuoted) {
        for (const std::string& name : names) {
            const std::size_t edits = Edits(text, name);
            if (nearest == nullptr || edits < fewest) {
                nearest = &name;
                fewest = edits;
            }
        }
    }
    if (nearest == nullptr || fewest * 2 > text.size())
        return start + "see --help for the commands";
    return start + "did you mean `" + *nearest + "`?";
}

} // namespace kestrane::cli
