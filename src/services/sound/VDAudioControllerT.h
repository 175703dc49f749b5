#pragma once

#include "engine/memory/Shared.h"
#include "services/sound/SoundChannels.h"

/// Plays the sounds of the table `T` by key. A key without a row is silent, and playing it gives engine::kNoEffect.
/// The channels are process-wide, so the object itself holds nothing. For the main thread only.
template <class T>
class VDAudioControllerT {
public:
    /// Loads the files of a whole group, so that its first plays do not wait for the disk.
    void preload(std::string_view group)
    {
        for (const T* row : T::Lis(group))
            channels().preloadOne(soundOf(*row));
    }

    /// Plays with the timing of the key's row.
    engine::EffectId play(std::string_view key)
    {
        const T* row = T::find(key);
        return row ? play(key, row->duration, row->delay, row->loop) : engine::kNoEffect;
    }

    /// Starts after `delay` seconds and is cut `duration` seconds later, or never for 0. A loop that the key was
    /// playing ends; a one-shot goes on. A delayed play gives the id of the key's previous sound.
    engine::EffectId play(std::string_view key, float duration, float delay, bool loop)
    {
        const T* row = T::find(key);
        return row ? channels().play(soundOf(*row), duration, delay, loop) : engine::kNoEffect;
    }

    /// These reach the key's latest sound. A pause holds its delay and its duration too.
    void stop(std::string_view key) { channels().stop(key); }
    void pause(std::string_view key) { channels().pause(key); }
    void resume(std::string_view key) { channels().resume(key); }

    /// True only for a play with a duration, while that runs: an untimed sound is never "playing".
    bool isPlaying(std::string_view key) const { return channels().isPlaying(key); }

    /// Whether the key has been preloaded or played.
    bool hasChannel(std::string_view key) const { return channels().hasChannel(key); }

    /// Stops every effect and drops the delayed ones.
    void stopAll() { channels().stopAll(); }

    /// Also forgets all channels, and unloads every registered effect.
    void clearAll() { channels().clearAll(); }

private:
    static SoundChannels& channels() { return engine::shared<SoundChannels>(); }
    static SoundChannels::Sound soundOf(const T& row) { return {row.key, row.mode, row.files}; }
};
