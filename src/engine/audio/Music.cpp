/*
 * Plays one track at a time, streamed from bytes that the track itself owns. Starting one stops
 * the last before the new file is read, so a bad file leaves silence. A playhead runs beside the
 * music to know its pauses, and its end when there is no device.
 */
#include "engine/audio/AudioState.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Audio::State::hasTrack() const
{
    return track && (isAudible() ? Mix_PlayingMusic() != 0 : !track->playhead.hasEnded());
}

void Audio::State::setTrackPaused(bool paused)
{
    if (!track)
        return;
    track->playhead.setPaused(paused);
    if (isAudible())
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Audio::playMusic(std::string_view path, bool loop)
{
    std::string name(path);
    stopMusic();
    auto file = files::read(name);
    if (!file)
        return;
    // On the heap so that its address survives the move into the track: the music reads from it
    // while playing.
    auto bytes = std::make_unique<const std::string>(std::move(*file));
    auto music = m_state->openMixer().openMusic(*bytes, name);
    if (!music)
        return;
    // Music counts plays where Mix_PlayChannel counts repeats, so once is 1 here.
    if (m_state->isAudible())
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    const Playhead playhead(std::llround(Mix_MusicDuration(music.get()) * 1000), loop);
    m_state->track = {std::move(name), std::move(bytes), std::move(music), playhead};
}

// Members die in reverse order, so the music goes before its bytes.
void Audio::stopMusic()
{
    // Freeing a track halts it.
    m_state->track.reset();
}

void Audio::pauseMusic()
{
    m_state->setTrackPaused(true);
}

void Audio::resumeMusic()
{
    m_state->setTrackPaused(false);
}

void Audio::setMusicVolume(float volume)
{
    m_state->musicVolume = std::clamp(volume, 0.f, 1.f);
    if (m_state->isAudible())
        Mix_VolumeMusic(Mixer::level(m_state->musicVolume));
}

float Audio::musicVolume() const
{
    return m_state->musicVolume;
}

std::string Audio::currentMusic() const
{
    return m_state->hasTrack() ? m_state->track->path : std::string();
}

bool Audio::isMusicPlaying() const
{
    return m_state->hasTrack() && !m_state->track->playhead.isPaused();
}

} // namespace engine
