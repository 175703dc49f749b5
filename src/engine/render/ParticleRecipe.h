#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// What a particle property list says: how many particles there are, and how each is born, moves and fades.
struct ParticleRecipe {
    /// A value that each particle draws from `mean` plus or minus `variance`.
    struct Range {
        float mean = 0.f;
        float variance = 0.f;

        float pick() const;
    };
    using ColorRange = std::array<Range, 4>; ///< Red, green, blue and alpha, from 0 to 1.

    /// A missing or malformed list, or a missing picture, logs one error and gives nothing.
    static std::optional<ParticleRecipe> load(std::string_view path);

    Ref<Texture> texture;
    BlendFunc blend;
    int maxParticles = 0;
    float rate = 0.f;     ///< Particles a second: all of them within one life span, or within a shorter duration.
    float duration = 0.f; ///< Of the emission, in seconds; negative for no end.
    Vec2 position;        ///< Where the emitter starts out.
    Vec2 spread;          ///< Half the size of the area in which particles are born.
    Vec2 gravity;
    Range life;
    Range angle; ///< In degrees, anticlockwise from the right.
    Range speed;
    Range radialAcceleration;
    Range tangentialAcceleration;
    Range startSize;
    Range endSize; ///< A negative mean keeps the start size.
    Range startSpin;
    Range endSpin;
    ColorRange startColor;
    ColorRange endColor;
};

} // namespace engine
