#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Playhead.h"
#include "engine/audio/SoundBank.h"

#include <functional>

namespace engine {

struct Audio::State {
    struct Track {
        std::string path;
        std::unique_ptr<const std::string> bytes;
        std::shared_ptr<Mix_Music> music;
        Playhead playhead;
    };

    struct Effect {
        EffectId id;
        std::string path;
        int channel;
        std::shared_ptr<Mix_Chunk> samples;
        Playhead playhead;
        std::int64_t startedAt;
    };

    /// The mixer; a silent one is opened when no device has been.
    const Mixer& openMixer();
    bool isAudible() const { return mixer && mixer->isAudible(); }

    bool hasTrack() const;
    void setTrackPaused(bool paused);

    bool hasEnded(const Effect& effect) const;
    int claimChannel();
    void setPaused(Effect& effect, bool paused);
    void stopEffectsIf(const std::function<bool(const Effect&)>& matches);

    std::optional<Mixer> mixer; ///< First, so that it outlives what it decoded.
    SoundBank bank;
    std::optional<Track> track;
    std::vector<Effect> effects; ///< Oldest first.
    EffectId lastId = 0;
    float musicVolume = 1.f;
    float effectsVolume = 1.f;
};

} // namespace engine
