#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

/// Keeps SDL's mixer open. Only one may exist at a time, and what it decodes must not outlive it.
/// Decoding needs an open mixer, so a silent one exists too; nothing is played on it.
class Mixer {
public:
    enum class Output { Speakers, Silent };

    static constexpr int kChannels = 32;

    explicit Mixer(Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isAudible() const { return m_isOpen && m_output == Output::Speakers; }

    /// Both give null for a malformed file, with a log line that names `path`. Music is decoded while it plays, so its
    /// bytes must outlive it.
    std::shared_ptr<Mix_Chunk> decodeEffect(std::string_view bytes, std::string_view path) const;
    std::shared_ptr<Mix_Music> openMusic(std::string_view bytes, std::string_view path) const;

    static std::int64_t milliseconds(const Mix_Chunk& samples);
    static int level(float volume);

private:
    Output m_output;
    bool m_hasDriver = false;
    bool m_isOpen = false;
};

} // namespace engine
