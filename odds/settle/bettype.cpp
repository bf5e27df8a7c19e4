#include "odds/settle/bettype.h"

#include "odds/inputerror.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

// The full covers take exactly their legs; the others any count from their
// combination size up to the most a slip holds.
constexpr std::array kTypes{
    BetType{"singles", 1, kMostLegs, 1, 1},   BetType{"doubles", 2, kMostLegs, 2, 2},
    BetType{"trebles", 3, kMostLegs, 3, 3},   BetType{"4folds", 4, kMostLegs, 4, 4},
    BetType{"5folds", 5, kMostLegs, 5, 5},    BetType{"6folds", 6, kMostLegs, 6, 6},
    BetType{"7folds", 7, kMostLegs, 7, 7},    BetType{"8folds", 8, kMostLegs, 8, 8},
    BetType{"9folds", 9, kMostLegs, 9, 9},    BetType{"10folds", 10, kMostLegs, 10, 10},
    BetType{"11folds", 11, kMostLegs, 11, 11}, BetType{"12folds", 12, kMostLegs, 12, 12},
    BetType{"13folds", 13, kMostLegs, 13, 13}, BetType{"14folds", 14, kMostLegs, 14, 14},
    BetType{"acca", 1, kMostLegs, 0, 0},      BetType{"trixie", 3, 3, 2, 3},
    BetType{"patent", 3, 3, 1, 3},            BetType{"yankee", 4, 4, 2, 4},
    BetType{"lucky15", 4, 4, 1, 4},           BetType{"canadian", 5, 5, 2, 5},
    BetType{"lucky31", 5, 5, 1, 5},           BetType{"heinz", 6, 6, 2, 6},
    BetType{"lucky63", 6, 6, 1, 6},           BetType{"superheinz", 7, 7, 2, 7},
    BetType{"goliath", 8, 8, 2, 8},
};

// Another name of the canadian.
constexpr std::string_view kSuperYankee = "superyankee";

bool SameName(std::string_view typed, std::string_view name)
{
    return std::equal(typed.begin(), typed.end(), name.begin(), name.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

Result<const BetType*> BetTypeNamed(std::string_view name)
{
    for (const BetType& type : kTypes) {
        if (SameName(name, type.name))
            return &type;
    }
    if (SameName(name, kSuperYankee))
        return BetTypeNamed("canadian");
    return Fail(ErrorKind::Settle, Quoted(name) + " is not a bet type (" + BetTypeNames() + ")");
}

std::string BetTypeNames()
{
    // Appended in place: every unknown bet name on a pasted slip builds this list.
    std::string names;
    names.reserve(256);
    for (const BetType& type : kTypes)
        names.append(type.name).append(", ");
    return names.append(kSuperYankee);
}

Status CheckLegCount(const BetType& type, int legs)
{
    if (legs >= type.fewest_legs && legs <= type.most_legs)
        return Ok();
    const std::string name(type.name);
    if (type.fewest_legs == type.most_legs) {
        return Fail(ErrorKind::Settle, "a " + name + " takes " + std::to_string(type.fewest_legs) + " legs, not "
                                           + std::to_string(legs));
    }
    return Fail(ErrorKind::Settle, name + " take" + (name == "acca" ? "s " : " ") + std::to_string(type.fewest_legs)
                                       + " to " + std::to_string(type.most_legs) + " legs, not "
                                       + std::to_string(legs));
}

std::vector<LegSet> LinesOf(const BetType& type, int legs)
{
    const int smallest = type.smallest_line == 0 ? legs : type.smallest_line;
    const int largest = type.largest_line == 0 ? legs : type.largest_line;
    std::vector<LegSet> lines;
    for (int size = smallest; size <= largest; ++size) {
        // The legs of each set in increasing order, the sets in the order of
        // their legs: the last leg that can still move on moves on, and
        // those after it follow it.
        std::array<int, kMostLegs> pick{};
        for (int i = 0; i < size; ++i)
            pick[static_cast<std::size_t>(i)] = i;
        while (true) {
            LegSet set = 0;
            for (int i = 0; i < size; ++i)
                set |= static_cast<LegSet>(1u << pick[static_cast<std::size_t>(i)]);
            lines.push_back(set);
            int moving = size - 1;
            while (moving >= 0 && pick[static_cast<std::size_t>(moving)] == legs - size + moving)
                --moving;
            if (moving < 0)
                break;
            ++pick[static_cast<std::size_t>(moving)];
            for (int i = moving + 1; i < size; ++i)
                pick[static_cast<std::size_t>(i)] = pick[static_cast<std::size_t>(i - 1)] + 1;
        }
    }
    return lines;
}

} // namespace kestrane
