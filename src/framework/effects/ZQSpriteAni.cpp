/*
 * Loads numbered pictures as frames and plays them under one action tag. Playing first stops
 * whatever runs under that tag, so animations started here replace each other, while the sprite's
 * other actions go on.
 */
#include "framework/effects/ZQSpriteAni.h"

#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "utils/ZQUtils.h"

using namespace engine;

ZQSpriteAni* ZQSpriteAni::create(std::string_view file)
{
    auto* sprite = autoreleased<ZQSpriteAni>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void ZQSpriteAni::initAni(std::string_view prefix, int count, float secondsPerFrame, unsigned loops, bool restoreAtEnd,
                          int first, int digits)
{
    stopAllActions();
    m_animation = {.secondsPerFrame = secondsPerFrame, .loops = loops, .restoresOriginalFrame = restoreAtEnd};
    for (const std::string& file : ZQUtils::createFileList(prefix, count, first, digits)) {
        if (Texture* texture = shared<TextureCache>().load(file))
            m_animation->frames.push_back(SpriteFrame::whole(texture));
    }
}

void ZQSpriteAni::playAni(bool endless, bool restore, bool reversed)
{
    // Before initAni there are no frames to play, but an action given to the other overload may be
    // running.
    if (!m_animation)
        return stopAni(restore);
    const ActionRef once = animate(reversed ? m_animation->reversed() : *m_animation);
    // The endless repeat wraps the whole action, which has the animation's own loop count inside.
    playAni(endless ? forever(once) : once, restore);
}

void ZQSpriteAni::playAni(Ref<Action> action, bool restore)
{
    stopAni(restore);
    if (action)
        runAction(tagged(kAnimationTag, std::move(action)));
}

void ZQSpriteAni::stopAni(bool restore)
{
    stopActionByTag(kAnimationTag);
    if (restore)
        restoreToOriginalFrame();
}

void ZQSpriteAni::restoreToOriginalFrame()
{
    // The name is copied first, so that it stays valid while initWithFile sets the sprite up
    // again.
    const std::string file = getSpriteFileName();
    initWithFile(file);
}
