#pragma once

#include "engine/actions/Animate.h"
#include "framework/touch/ZQSprite.h"

#include <optional>

/// A sprite that plays an animation made of numbered picture files.
class ZQSpriteAni : public ZQSprite {
public:
    static constexpr int kAnimationTag = 1331;

    /// Null when the picture is missing.
    static ZQSpriteAni* create(std::string_view file);

    /// Stops all actions and loads the frames: ("fish_", 3, ..., 1, 2) is "fish_01.png" to "fish_03.png". A missing one
    /// is left out. With `restoreAtEnd` the sprite shows its earlier picture again when the animation ends.
    void initAni(std::string_view prefix, int count, float secondsPerFrame, unsigned loops, bool restoreAtEnd,
                 int first, int digits);
    /// Null before `initAni`.
    const engine::FrameAnimation* getAnimation() const { return m_animation ? &*m_animation : nullptr; }

    /// Both begin with `stopAni(restore)`.
    void playAni(bool endless, bool restore, bool reversed);
    void playAni(engine::Ref<engine::Action> action, bool restore);

    /// Without `restore` the sprite stays on the frame that it has reached.
    void stopAni(bool restore);
    void restoreToOriginalFrame();

private:
    std::optional<engine::FrameAnimation> m_animation;
};
