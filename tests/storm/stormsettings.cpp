/*
 * Reads each setting from the environment through one helper, which quietly replaces an unusable
 * value with its caller's default.
 */
#include "tests/storm/stormsettings.h"

#include <QtGlobal>

namespace kestrane::storm {
namespace {

int PositiveSetting(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // Unset, "abc", "0" and "-3" all give `otherwise`.
    return ok && value > 0 ? value : otherwise;
}

} // namespace

int StormActions(int otherwise)
{
    return PositiveSetting("KESTRANE_STORM_ACTIONS", otherwise);
}

std::vector<std::uint32_t> StormSeeds(int otherwise)
{
    const auto first = static_cast<std::uint32_t>(PositiveSetting("KESTRANE_STORM_FIRST_SEED", 1));
    std::vector<std::uint32_t> seeds;
    // The first seed and i are both non-negative ints, so their unsigned sum cannot wrap.
    for (int i = 0; i < PositiveSetting("KESTRANE_STORM_SEEDS", otherwise); ++i)
        seeds.push_back(first + static_cast<std::uint32_t>(i));
    return seeds;
}

} // namespace kestrane::storm
