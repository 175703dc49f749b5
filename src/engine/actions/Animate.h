#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// Pictures that a sprite shows one after another.
struct FrameAnimation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0.f;
    unsigned loops = 1;
    bool restoresOriginalFrame = false; ///< At its end the sprite shows again what it showed at the start.

    FrameAnimation reversed() const;
};

/// Plays the animation on a sprite; any other node it leaves alone.
Ref<Action> animate(FrameAnimation animation);

} // namespace engine
