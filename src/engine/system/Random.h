#pragma once

#include <cstdint>

/// The one source of chance. It seeds itself once from the machine, so the game never needs to reseed it; a test
/// gives it a seed and gets the same run every time.
namespace engine {

void seedRandom(std::uint32_t seed);

/// From 0 to `count` - 1; 0 when `count` is not positive.
int randomInt(int count);

/// From `low` towards `high`, which is left out.
float randomFloat(float low = 0.f, float high = 1.f);

} // namespace engine
