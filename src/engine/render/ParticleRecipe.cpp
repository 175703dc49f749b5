/*
 * Turns a particle property list into a recipe that an emitter can follow. `load` checks the
 * entries it cannot do without, fetches the picture, lets `read` map the keys to fields, and then
 * derives the emission rate from them.
 */
#include "engine/render/ParticleRecipe.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;
// A list names its blending by GL's numbers. Adding to what is below is the only other kind in use.
constexpr int kGlOne = 1;

ParticleRecipe::ColorRange readColor(const PropertyList& list, const std::string& key)
{
    // For the key "startColor" the red channel reads "startColorRed" and "startColorVarianceRed".
    const auto channel = [&](const char* name) {
        return ParticleRecipe::Range{list[key + name].asFloat(), list[key + "Variance" + name].asFloat()};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

ParticleRecipe read(const PropertyList& list, Texture* texture)
{
    const auto point = [&](const std::string& key) {
        return Vec2{list[key + "x"].asFloat(), list[key + "y"].asFloat()};
    };
    // The variance is found under the key with "Variance" added, unless the list spells it
    // differently and `varianceKey` says how.
    const auto range = [&](const std::string& key, const std::string& varianceKey = {}) {
        return ParticleRecipe::Range{list[key].asFloat(),
                                     list[varianceKey.empty() ? key + "Variance" : varianceKey].asFloat()};
    };
    return {
        .texture = texture,
        .blend = list["blendFuncDestination"].asInt() == kGlOne ? kBlendAdditive : kBlendNormal,
        .maxParticles = std::clamp(list["maxParticles"].asInt(), 0, kMostParticles),
        .duration = list["duration"].asFloat(),
        .position = point("sourcePosition"),
        .spread = point("sourcePositionVariance"),
        .gravity = point("gravity"),
        .life = range("particleLifespan"),
        .angle = range("angle"),
        .speed = range("speed"),
        .radialAcceleration = range("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = range("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = range("startParticleSize"),
        .endSize = range("finishParticleSize"),
        .startSpin = range("rotationStart"),
        .endSpin = range("rotationEnd"),
        .startColor = readColor(list, "startColor"),
        .endColor = readColor(list, "finishColor"),
    };
}

} // namespace

float ParticleRecipe::Range::pick() const
{
    // A mean of 10 with a variance of 2 gives about 8 to 12. Without variance no random number is
    // drawn.
    return variance == 0.f ? mean : mean + variance * randomFloat(-1.f, 1.f);
}

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view path)
{
    const PropertyList list = PropertyList::load(path);
    if (!list)
        return std::nullopt;
    const std::string picture = list["textureFileName"].asString();
    // The negated comparison also refuses a life span that is not a number. A positive one keeps
    // the division for the rate below from dividing by zero.
    if (picture.empty() || !(list["particleLifespan"].asFloat() > 0.f)) {
        log::error("{}: a particle system needs a picture and a life span", path);
        return std::nullopt;
    }
    // The picture is looked for beside the list: "fx/fire.plist" naming "spark.png" loads
    // "fx/spark.png".
    Texture* texture = shared<TextureCache>().load(std::filesystem::path(path).replace_filename(picture).string());
    if (!texture)
        return std::nullopt;
    ParticleRecipe recipe = read(list, texture);
    // 100 particles that live 2 seconds come at 50 a second; with a duration of 0.5 they come at
    // 200.
    const float period = recipe.duration > 0.f ? std::min(recipe.duration, recipe.life.mean) : recipe.life.mean;
    recipe.rate = recipe.maxParticles / period;
    return recipe;
}

} // namespace engine
