/*
 * Draws whole and fractional numbers from one shared generator, so that one seed fixes the
 * sequence of both.
 */
#include "engine/system/Random.h"

#include "engine/memory/Shared.h"

#include <random>

namespace engine {
namespace {

struct Chance {
    std::mt19937 generator{std::random_device()()};
};

} // namespace

void seedRandom(std::uint32_t seed)
{
    shared<Chance>().generator.seed(seed);
}

int randomInt(int count)
{
    // The distribution includes both ends, hence `count - 1`: a count of 6 gives 0 to 5.
    return count > 0 ? std::uniform_int_distribution(0, count - 1)(shared<Chance>().generator) : 0;
}

float randomFloat(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>()(shared<Chance>().generator);
}

} // namespace engine
