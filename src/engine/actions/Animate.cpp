/*
 * Turns a list of pictures into a timed action. The inherited timing yields a progress that picks
 * the frame, and each start notes the sprite and its present picture, which the end can put back.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

class Animate : public Action {
public:
    explicit Animate(FrameAnimation animation) : m_animation(std::move(animation))
    {
        setDuration(m_animation.secondsPerFrame * frameCount());
    }

private:
    std::size_t frameCount() const { return m_animation.frames.size() * m_animation.loops; }

    void onStart() override
    {
        m_sprite = dynamic_cast<Sprite*>(&target());
        if (m_sprite)
            m_original = m_sprite->getFrame();
    }

    void apply(float progress) override
    {
        if (!m_sprite || frameCount() == 0)
            return;
        if (progress == 1.f && m_animation.restoresOriginalFrame)
            return m_sprite->setFrame(m_original);
        // With 4 frames and 2 loops, progress 0.6 reaches 4 of 8, the first frame of the second
        // loop. Progress 1 reaches 8, which is held to 7 so that the last frame stays.
        const auto reached = static_cast<std::size_t>(std::clamp(progress, 0.f, 1.f) * frameCount());
        m_sprite->setFrame(m_animation.frames[std::min(reached, frameCount() - 1) % m_animation.frames.size()]);
    }

    FrameAnimation m_animation;
    Sprite* m_sprite = nullptr;
    SpriteFrame m_original;
};

} // namespace

FrameAnimation FrameAnimation::reversed() const
{
    FrameAnimation copy = *this;
    std::ranges::reverse(copy.frames);
    return copy;
}

Ref<Action> animate(FrameAnimation animation)
{
    return make<Animate>(std::move(animation));
}

} // namespace engine
