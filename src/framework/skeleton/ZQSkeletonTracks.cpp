/*
 * Queues animations, sets how they blend and tells what plays on a track. Track events arrive in
 * onTrackEvent, which stores the name of a started animation and passes completions and keyed
 * events to the handlers set here. The queries read the current track entry, except
 * getAnimationName, which reads the stored name.
 */
#include "framework/skeleton/ZQSkeletonAnimation.h"

using namespace engine;

void ZQSkeletonAnimation::addAnimation(std::string_view name, bool loop, int track, float delay)
{
    queueAnimation(track, name, loop, delay);
}

const SkeletonAnimation* ZQSkeletonAnimation::getAnimation(std::string_view name)
{
    return skeleton().data().findAnimation(name);
}

void ZQSkeletonAnimation::setAnimationMix(std::string_view from, std::string_view to, float duration, int /*track*/)
{
    setMix(from, to, duration);
}

void ZQSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration, int /*track*/)
{
    // Sets both directions of each pair, so three names make six mixes. Entries are compared by
    // address: a name listed twice is also mixed with itself.
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            if (&from != &to)
                setMix(from, to, duration);
        }
    }
}

bool ZQSkeletonAnimation::isSkeletonAniCompleted(int track) const
{
    const TrackEntry* entry = tracks().current(track);
    // An empty track counts as completed.
    return !entry || entry->hasCompleted();
}

bool ZQSkeletonAnimation::isAnimationLoop(int track) const
{
    const TrackEntry* entry = tracks().current(track);
    return entry && entry->loop;
}

std::string ZQSkeletonAnimation::getPlayingAnimationName(int track) const
{
    // A loop counts as playing even after a completed pass. Either test holds only with a current
    // entry, so the next line can dereference it.
    const bool playing = isAnimationLoop(track) || !isSkeletonAniCompleted(track);
    return playing ? tracks().current(track)->animation->name : "";
}

std::string ZQSkeletonAnimation::getAnimationName(int track) const
{
    // Still gives the last started name after that animation has ended.
    const auto found = m_trackAnimationNames.find(track);
    return found == m_trackAnimationNames.end() ? "" : found->second;
}

void ZQSkeletonAnimation::setOnSkeletonCompleted(Target target, const CompletedHandler& handler)
{
    // A null target clears the handler as well.
    m_onSkeletonCompleted.assign(target ? handler : nullptr, target, m_completedTarget);
}

void ZQSkeletonAnimation::setOnSkeletonEventsTrigger(Target target, const EventHandler& handler)
{
    m_onSkeletonEventsTrigger.assign(target ? handler : nullptr, target, m_eventsTarget);
}

void ZQSkeletonAnimation::doEventNotify(const std::string& name, float floatValue, int intValue,
                                        const std::string& text, int track)
{
    m_onSkeletonEventsTrigger.call(m_eventsTarget, this, name, floatValue, intValue, text, track);
}

void ZQSkeletonAnimation::onTrackEvent(int track, TrackEvent event, const SkeletonEvent* key)
{
    // The key is read for Keyed alone and must not be null there.
    if (event == TrackEvent::Start)
        m_trackAnimationNames[track] = tracks().current(track)->animation->name;
    else if (event == TrackEvent::Complete)
        m_onSkeletonCompleted.call(m_completedTarget, this, track);
    else if (event == TrackEvent::Keyed)
        doEventNotify(key->name, key->floatValue, key->intValue, key->stringValue, track);
}
