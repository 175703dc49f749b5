/*
 * Opens SDL's audio and mixer in one fixed format, and turns files held in memory into samples or
 * streamed music. The constructor notes how far it got, and the destructor closes what was opened,
 * in reverse.
 */
#include "engine/audio/Mixer.h"

#include "engine/system/Log.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

// The rate of the assets: decoding them needs no resampling.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// 44100 frames of 2 samples of 2 bytes: 176400 bytes.
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * static_cast<int>(sizeof(Sint16));
constexpr int kBufferSamples = 1024;

SDL_RWops* streamOf(std::string_view bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

Mixer::Mixer(Output output) : m_output(output)
{
    // Signals belong to the host, which may not be reading SDL's events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (output == Output::Silent)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    m_hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The driver is chosen by now; a hint left behind would make a later speakers mixer silent.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    // Allowing no changes makes SDL convert for the device, so kBytesPerSecond holds for what is
    // decoded.
    m_isOpen =
        m_hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    if (m_isOpen)
        Mix_AllocateChannels(kChannels);
    else
        log::debug("no sound device: {}", SDL_GetError());
}

Mixer::~Mixer()
{
    if (m_isOpen)
        Mix_CloseAudio();
    Mix_Quit();
    if (m_hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mix_Chunk> Mixer::decodeEffect(std::string_view bytes, std::string_view path) const
{
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE), Mix_FreeChunk);
    if (samples && samples->alen > 0)
        return samples;
    // A file that decodes to nothing may leave no SDL error, hence the text of its own.
    log::error("{}: not a sound: {}", path, bytes.empty() || samples ? "it is empty" : Mix_GetError());
    return nullptr;
}

std::shared_ptr<Mix_Music> Mixer::openMusic(std::string_view bytes, std::string_view path) const
{
    std::shared_ptr<Mix_Music> music(Mix_LoadMUS_RW(streamOf(bytes), SDL_TRUE), Mix_FreeMusic);
    if (music && Mix_MusicDuration(music.get()) > 0.)
        return music;
    log::error("{}: not a sound: {}", path, bytes.empty() || music ? "it is empty" : Mix_GetError());
    return nullptr;
}

std::int64_t Mixer::milliseconds(const Mix_Chunk& samples)
{
    // Widened first, as the product can pass 32 bits. 352800 bytes give 352800000 / 176400 = 2000.
    return std::int64_t{samples.alen} * 1000 / kBytesPerSecond;
}

int Mixer::level(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace engine
