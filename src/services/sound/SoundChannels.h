#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Timers.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The channel of one sound key.
struct ConParam {
    enum class State {
        Waiting, ///< For its delay to pass.
        Timed,   ///< Playing, until its duration has passed.
        Free,    ///< Playing untimed, ended or stopped.
    };

    engine::EffectId effectId = engine::kNoEffect;
    /// Seconds left.
    float duration = 0;
    float delay = 0;
    /// The effect key of the file chosen last.
    std::string fileKey;
    std::optional<int> lastIndex;
    bool paused = false;
    bool loop = false;
    State state = State::Free;
};

/// The state and the work of `VDAudioControllerT`, which looks up the rows and is what the game talks to.
class SoundChannels {
public:
    struct Sound {
        std::string_view key;
        std::string_view mode;
        std::string_view files;
    };

    /// The key's channel. Making it registers the files that no other key has.
    ConParam& preloadOne(const Sound& sound);
    engine::EffectId play(const Sound& sound, float duration, float delay, bool loop);

    void stop(std::string_view key);
    void pause(std::string_view key);
    void resume(std::string_view key);
    bool isPlaying(std::string_view key);
    bool hasChannel(std::string_view key) const { return m_channels.contains(key); }
    void stopAll();
    void clearAll();

private:
    ConParam* find(std::string_view key);
    void tick(float seconds);

    std::map<std::string, ConParam, std::less<>> m_channels;
    std::map<std::string, int, std::less<>> m_fileUseCount;
    engine::Timers m_timers;
};
