#include "cli/suggest.h"

#include <algorithm>
#include <numeric>

namespace kestrane::cli {
namespace {

// Levenshtein's distance, one row at a time; names are short.
std::size_t Edits(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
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
