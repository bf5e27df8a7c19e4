#pragma once
// How long a storm runs and on which seeds, the same for every storm: the
// environment overrides each storm's own defaults, and CTest runs one seed a
// test by naming its data row ("storm:seed 3").
//   KESTRANE_STORM_ACTIONS=5000   actions per seed
//   KESTRANE_STORM_SEEDS=10       seeds in all
//   KESTRANE_STORM_FIRST_SEED=77  the first of them, for seeds no run has tried

#include <cstdint>
#include <vector>

namespace kestrane::storm {

// KESTRANE_STORM_ACTIONS when it is a positive number, else `otherwise`.
//   StormActions(1500) with the variable unset -> 1500; with "5000" -> 5000
int StormActions(int otherwise);

// KESTRANE_STORM_SEEDS seeds (or `otherwise`) counted up from
// KESTRANE_STORM_FIRST_SEED (or 1).
//   StormSeeds(4) unset -> {1, 2, 3, 4};  KESTRANE_STORM_FIRST_SEED=77, StormSeeds(2) -> {77, 78}
std::vector<std::uint32_t> StormSeeds(int otherwise);

} // namespace kestrane::storm
