#include "tests/support/case_name.h"

#include <cstdio>

namespace kestrane::test {
namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// Punctuation that only parts the words of a phrase, as a space does: the
// hyphen of "left-out", the dashes of "--bankroll", a comma or colon before a
// space, a full stop at the end. Everywhere else it is part of a number or an
// input and is spelt out.
bool PartsWords(std::string_view label, std::size_t i)
{
    const char c = label[i];
    const char before = i > 0 ? label[i - 1] : ' ';
    const char after = i + 1 < label.size() ? label[i + 1] : ' ';
    switch (c) {
    case ' ': return true;
    case '-': {
        const bool hyphen = IsLetter(before) && IsLetter(after);
        const bool optionDash = (before == ' ' || before == '-') && (after == '-' || IsLetter(after));
        return hyphen || optionDash;
    }
    case ',':
    case ':':
    case ';': return after == ' ';
    case '.': return IsLetter(before) && after == ' ';
    default: return false;
    }
}

} // namespace

std::string CaseName(std::string_view label)
{
    std::string name;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (label.substr(i, 4) == " -> ") {
            name += "_to_";
            i += 3;
        } else if (IsLetterOrDigit(c)) {
            name += c;
        } else if (PartsWords(label, i)) {
            name += '_';
        } else if (c == '-') {
            name += "minus";
        } else if (c == '+') {
            name += "plus";
        } else if (c == '.') {
            name += 'p';
        } else if (c == ',') {
            name += "comma";
        } else if (c == '/') {
            name += "_over_";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "_x%02X_", static_cast<unsigned char>(c));
            name += hex;
        }
    }
    if (name.empty())
        return "empty";
    // One underscore between words. One at an end stays: " 200" and "200 "
    // are different inputs.
    std::string tidy;
    for (const char c : name)
        if (c != '_' || tidy.empty() || tidy.back() != '_')
            tidy += c;
    return tidy;
}

} // namespace kestrane::test
