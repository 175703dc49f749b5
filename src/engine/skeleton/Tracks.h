#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace engine {

/// One playing of an animation.
struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    double time = 0; ///< Since its start; a loop does not wrap it.

    bool hasCompleted() const { return time >= animation->duration; }
};

enum class TrackEvent {
    Start,    ///< The new entry is already current.
    End,      ///< The entry was replaced or cleared, or has run out.
    Complete, ///< Once a pass.
    Keyed,    ///< An event key was passed.
};

/// Plays animations on numbered tracks, higher tracks over lower ones. The animations must outlive it.
class Tracks {
public:
    /// Gets the key's values with `TrackEvent::Keyed`, else null. It may call any operation of these tracks.
    using Listener = std::function<void(int track, TrackEvent, const SkeletonEvent*)>;

    explicit Tracks(Listener listener) : m_listener(std::move(listener)) {}

    /// Replaces what the track plays and what it has queued.
    void set(int track, const SkeletonAnimation& animation, bool loop);
    /// Queues behind the track's last entry: `delay` seconds after its start when positive, else at its end.
    void add(int track, const SkeletonAnimation& animation, bool loop, float delay);
    /// The skeleton keeps its pose.
    void clear(int track);
    void clearAll();
    /// How long `from` fades into `to`, on any track.
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration);

    /// Null when the track plays nothing; valid until the track next changes.
    const TrackEntry* current(int track) const;
    /// One more than the highest track ever used.
    int count() const { return m_tracks.empty() ? 0 : m_tracks.rbegin()->first + 1; }

    /// Moves time on, poses `skeleton` and then tells the listener what was passed.
    void update(Skeleton& skeleton, float dt);

private:
    struct Queued {
        TrackEntry entry;
        float delay = 0;
    };
    struct Track {
        std::optional<TrackEntry> current;
        std::uint64_t serial = 0; ///< Tells this entry from any that replaces it.
        bool finished = false;    ///< A one-shot whose last pose has been applied.
        std::optional<TrackEntry> fadingOut;
        float mixDuration = 0;
        std::vector<Queued> queue;
    };
    struct Notice {
        int track = 0;
        std::uint64_t serial = 0;
        const SkeletonEvent* event = nullptr; ///< Null for the end of a pass.
    };

    void start(int index, TrackEntry entry);
    void retireOrReplace(int index, Track& track);
    void advance(int index, Track& track, float dt, std::vector<Notice>& notices);
    void pose(Skeleton& skeleton) const;

    Listener m_listener;
    std::map<int, Track> m_tracks; ///< Never shrinks, so that a listener cannot pull a track from under a loop.
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> m_mixes;
    std::uint64_t m_lastSerial = 0;
    bool m_updating = false;
};

} // namespace engine
