/*
 * Plays, stops and queries the animations of a JSON layout. Calls with a name go through
 * animationNamed, which logs an unknown name and hands back an empty animation, so they need no
 * check of their own; the two calls for all animations walk m_animations directly.
 */
#include "framework/layout/ZQLayerJson.h"

#include "engine/system/Log.h"

using namespace engine;

const ZQJsonAnimation& ZQLayerJson::animationNamed(std::string_view name) const
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const ZQJsonAnimation kNone;
    const auto found = m_animations.find(name);
    if (found != m_animations.end())
        return found->second;
    log::error("{}: there is no animation \"{}\"", m_jsonFileName, name);
    return kNone;
}

void ZQLayerJson::playAnimation(std::string_view name, bool stopAll)
{
    animationNamed(name).playAnimation(stopAll);
}

void ZQLayerJson::playAllAnimation(bool stopAll)
{
    for (const auto& [name, animation] : m_animations)
        animation.playAnimation(stopAll);
}

void ZQLayerJson::stopAnimation(std::string_view name)
{
    animationNamed(name).stopAnimation();
}

void ZQLayerJson::stopAllAnimation()
{
    for (const auto& [name, animation] : m_animations)
        animation.stopAnimation();
}

bool ZQLayerJson::isAnimationPlaying(std::string_view name) const
{
    return animationNamed(name).isAnimationPlaying();
}

bool ZQLayerJson::isAnimationLoop(std::string_view name) const
{
    return animationNamed(name).loop;
}

float ZQLayerJson::getAnimationDuration(std::string_view name) const
{
    return animationNamed(name).duration;
}
