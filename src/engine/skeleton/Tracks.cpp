#include "engine/skeleton/Tracks.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// Keeps an absurdly short loop from stalling the game with its reports.
constexpr int kMaxPassesPerUpdate = 16;

/// Where in its animation the entry stands.
float timeInPass(const TrackEntry& entry)
{
    const double duration = entry.animation->duration;
    const bool wraps = entry.loop && duration > 0;
    return static_cast<float>(wraps ? std::fmod(entry.time, duration) : std::min(entry.time, duration));
}

/// Even an animation of no length takes one step, in which it completes.
bool hasRunOut(const TrackEntry& entry)
{
    return !entry.loop && entry.hasCompleted() && entry.time > 0;
}

} // namespace

void Tracks::set(int track, const SkeletonAnimation& animation, bool loop)
{
    m_tracks[track].queue.clear();
    start(track, {&animation, loop});
}

void Tracks::add(int track, const SkeletonAnimation& animation, bool loop, float delay)
{
    Track& line = m_tracks[track];
    if (!line.current)
        return start(track, {&animation, loop});
    const TrackEntry& last = line.queue.empty() ? *line.current : line.queue.back().entry;
    line.queue.push_back({{&animation, loop}, delay > 0 ? delay : last.animation->duration + delay});
}

void Tracks::clear(int track)
{
    if (!current(track))
        return;
    m_tracks[track] = {};
    m_listener(track, TrackEvent::End, nullptr);
}

void Tracks::clearAll()
{
    for (const auto& [index, track] : m_tracks)
        clear(index);
}

void Tracks::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration)
{
    m_mixes[{&from, &to}] = duration;
}

const TrackEntry* Tracks::current(int track) const
{
    const auto found = m_tracks.find(track);
    return found != m_tracks.end() && found->second.current ? &*found->second.current : nullptr;
}

void Tracks::update(Skeleton& skeleton, float dt)
{
    // An update from inside a listener must not retire an entry whose end is still to be reported.
    const bool nested = std::exchange(m_updating, true);
    for (auto& [index, track] : m_tracks) {
        if (!nested)
            retireOrReplace(index, track);
    }

    std::vector<Notice> notices;
    for (auto& [index, track] : m_tracks) {
        if (track.current && dt > 0)
            advance(index, track, dt, notices);
    }
    pose(skeleton);
    for (auto& [index, track] : m_tracks)
        track.finished = track.current && hasRunOut(*track.current);

    const std::uint64_t serialBefore = m_lastSerial;
    for (const Notice& notice : notices) {
        if (m_tracks[notice.track].serial == notice.serial)
            m_listener(notice.track, notice.event ? TrackEvent::Keyed : TrackEvent::Complete, notice.event);
    }
    // Otherwise a listener that resets the pose and starts an animation would flash the set-up pose for one frame.
    if (m_lastSerial != serialBefore)
        pose(skeleton);
    m_updating = nested;
}

void Tracks::start(int index, TrackEntry entry)
{
    Track& track = m_tracks[index];
    const std::optional<TrackEntry> previous = std::exchange(track.current, entry);
    const auto mix = m_mixes.find({previous ? previous->animation : nullptr, entry.animation});
    track.mixDuration = mix == m_mixes.end() ? 0 : mix->second;
    track.fadingOut = track.mixDuration > 0 ? previous : std::nullopt;
    track.finished = false;
    const std::uint64_t serial = track.serial = ++m_lastSerial;

    if (previous)
        m_listener(index, TrackEvent::End, nullptr);
    if (track.serial == serial)
        m_listener(index, TrackEvent::Start, nullptr);
}

void Tracks::retireOrReplace(int index, Track& track)
{
    if (track.queue.empty()) {
        if (track.finished)
            clear(index);
    } else if (track.current->time >= track.queue.front().delay) {
        const TrackEntry next = track.queue.front().entry;
        track.queue.erase(track.queue.begin());
        start(index, next);
    }
}

void Tracks::advance(int index, Track& track, float dt, std::vector<Notice>& notices)
{
    TrackEntry& entry = *track.current;
    const double from = entry.time;
    entry.time += dt;
    if (track.fadingOut)
        track.fadingOut->time += dt;
    if (track.finished)
        return;

    const double duration = entry.animation->duration;
    const bool repeats = entry.loop && duration > 0;
    double passStart = repeats ? std::floor(from / duration) * duration : 0;
    for (int pass = 0; pass < (repeats ? kMaxPassesPerUpdate : 1); ++pass, passStart += duration) {
        // A key is passed when time moves beyond it, or with the end of its pass.
        const bool passEnds = entry.time >= passStart + duration;
        for (const Keyframe<SkeletonEvent>& key : entry.animation->events) {
            const double due = passStart + key.time;
            if (due >= from && (due < entry.time || passEnds))
                notices.push_back({index, track.serial, &key.value});
        }
        if (!passEnds)
            break;
        notices.push_back({index, track.serial});
    }
}

void Tracks::pose(Skeleton& skeleton) const
{
    for (const auto& [index, track] : m_tracks) {
        if (!track.current || track.finished)
            continue;
        const TrackEntry& entry = *track.current;
        float weight = 1;
        // A one-shot that is shorter than its mix still ends in its own last pose.
        if (track.fadingOut && entry.time < track.mixDuration && !hasRunOut(entry)) {
            track.fadingOut->animation->apply(skeleton, timeInPass(*track.fadingOut));
            weight = static_cast<float>(entry.time / track.mixDuration);
        }
        entry.animation->apply(skeleton, timeInPass(entry), weight);
    }
    skeleton.updateWorldTransform();
}

} // namespace engine
