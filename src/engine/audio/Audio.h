#pragma once

#include "engine/memory/Shared.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names one play of an effect. No id is given twice, and the id of a voice that has ended is harmless to use.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = static_cast<EffectId>(-1);

/// One track of music and any number of effects, all named by asset path. A missing or malformed file logs one error
/// and plays nothing. Volumes run from 0 to 1. For the main thread only.
///
/// Until a device is opened everything plays silently, and ends when the engine's clock says that it has.
class Audio {
public:
    /// An effect that has started and has neither ended nor been stopped.
    struct Voice {
        EffectId id = kNoEffect;
        std::string path;
        bool loop = false;
        bool paused = false;
        /// By the engine's clock, in milliseconds: what was running then is what started it.
        std::int64_t startedAt = 0;
    };

    Audio();
    ~Audio();

    /// Sends the sound to the speakers; call it before anything plays. False when there is no device.
    bool openDevice();

    /// Stops everything, forgets all files and closes the device.
    void shutDown();

    /// Starts the track from its beginning, in place of any other.
    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const;

    /// The track that is playing or paused; empty when there is none.
    std::string currentMusic() const;
    bool isMusicPlaying() const;

    /// Brings the file into memory, so that playing it does not wait for the disk.
    void preloadEffect(std::string_view path);

    /// Stops the file's voices and forgets it.
    void unloadEffect(std::string_view path);

    /// Starts a new voice; kNoEffect for a bad file. With all voices busy it takes the place of a paused one, or else
    /// of the oldest, sparing loops while it can.
    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Reaches the running voices too.
    void setEffectsVolume(float volume);
    float effectsVolume() const;

    /// The live voices, oldest first.
    std::vector<Voice> voices() const;

    /// Whether a voice of this file is running and not paused.
    bool isEffectPlaying(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

inline Audio& audio()
{
    return shared<Audio>();
}

} // namespace engine
