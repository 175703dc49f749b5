/*
 * Opens and closes the sound device, keeping the volumes in the state so that each new device gets
 * them again.
 */
#include "engine/audio/AudioState.h"

namespace engine {

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio() = default;

bool Audio::openDevice()
{
    shutDown();
    if (!m_state->mixer.emplace(Mixer::Output::Speakers).isAudible()) {
        m_state->mixer.reset();
        return false;
    }
    setMusicVolume(musicVolume());
    setEffectsVolume(effectsVolume());
    return true;
}

void Audio::shutDown()
{
    stopMusic();
    stopAllEffects();
    // Goes before the mixer, because the bank holds samples that it decoded.
    m_state->bank = {};
    m_state->mixer.reset();
}

const Mixer& Audio::State::openMixer()
{
    return mixer ? *mixer : mixer.emplace(Mixer::Output::Silent);
}

} // namespace engine
