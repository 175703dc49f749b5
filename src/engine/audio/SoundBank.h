#pragma once

#include "engine/audio/Mixer.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The effects in memory. Preloading keeps a file as it is, which is cheap and small; the first play decodes it in a
/// few milliseconds, and only the samples played most recently are kept. A bad file is reported once.
class SoundBank {
public:
    void preload(std::string_view path);
    void unload(std::string_view path);

    /// Null for a bad file.
    std::shared_ptr<Mix_Chunk> samples(std::string_view path, const Mixer& mixer);

private:
    struct Sound {
        std::optional<std::string> bytes; ///< Nothing for a bad file.
        std::shared_ptr<Mix_Chunk> samples;
        std::uint64_t lastPlay = 0;
    };

    Sound& sound(std::string_view path);
    void dropOldSamples();

    std::map<std::string, Sound, std::less<>> m_sounds;
    std::uint64_t m_plays = 0;
};

} // namespace engine
