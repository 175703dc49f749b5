/*
 * Plays effects as voices, each tied to one mixer channel and to a playhead that follows it by the
 * clock. With a device, SDL tells when a voice has ended; otherwise the playhead does. A voice
 * that ends stays in the list until a later play or stop removes it, so `voices` filters the list.
 * Stopping goes through `stopEffectsIf`, which keeps the list and the channels in step.
 */
#include "engine/audio/AudioState.h"
#include "engine/system/Clock.h"

#include <algorithm>

namespace engine {

bool Audio::State::hasEnded(const Effect& effect) const
{
    // Mix_Playing counts a paused channel as playing, so a paused voice has not ended.
    return isAudible() ? Mix_Playing(effect.channel) == 0 : effect.playhead.hasEnded();
}

int Audio::State::claimChannel()
{
    // Ended voices still hold their channels; without this sweep they could push out a running
    // one.
    stopEffectsIf([this](const Effect& effect) { return hasEnded(effect); });
    if (std::ssize(effects) == Mixer::kChannels) {
        const auto worth = [](const Effect& effect) {
            return std::pair(!effect.playhead.isPaused(), effect.playhead.isLooping());
        };
        // Paused one-shots rank lowest, then paused loops, running one-shots and running loops,
        // since false sorts before true. Of equals min_element takes the first, which is the
        // oldest. The id is copied because erasing moves the elements.
        const EffectId victim = std::ranges::min_element(effects, {}, worth)->id;
        stopEffectsIf([victim](const Effect& effect) { return effect.id == victim; });
    }
    int channel = 0;
    // Fewer than kChannels voices are left here, so a free number exists: with 0, 1 and 3 taken it
    // is 2.
    while (std::ranges::count(effects, channel, &Effect::channel) != 0)
        ++channel;
    return channel;
}

void Audio::State::setPaused(Effect& effect, bool paused)
{
    effect.playhead.setPaused(paused);
    if (isAudible())
        paused ? Mix_Pause(effect.channel) : Mix_Resume(effect.channel);
}

void Audio::State::stopEffectsIf(const std::function<bool(const Effect&)>& matches)
{
    std::erase_if(effects, [&](const Effect& effect) {
        if (!matches(effect))
            return false;
        // The bank may share the samples, so dropping the voice alone would not silence it.
        if (isAudible())
            Mix_HaltChannel(effect.channel);
        return true;
    });
}

void Audio::preloadEffect(std::string_view path)
{
    m_state->bank.preload(path);
}

void Audio::unloadEffect(std::string_view path)
{
    m_state->stopEffectsIf([path](const State::Effect& effect) { return effect.path == path; });
    m_state->bank.unload(path);
}

EffectId Audio::playEffect(std::string_view path, bool loop)
{
    // Loaded before a channel is claimed, so a bad file costs no other voice its place.
    auto samples = m_state->bank.samples(path, m_state->openMixer());
    if (!samples)
        return kNoEffect;
    const int channel = m_state->claimChannel();
    if (m_state->isAudible())
        Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    const Playhead playhead(Mixer::milliseconds(*samples), loop);
    m_state->effects.push_back(
        {++m_state->lastId, std::string(path), channel, std::move(samples), playhead, shared<Clock>().milliseconds()});
    return m_state->lastId;
}

void Audio::stopEffect(EffectId id)
{
    m_state->stopEffectsIf([id](const State::Effect& effect) { return effect.id == id; });
}

void Audio::pauseEffect(EffectId id)
{
    if (const auto effect = std::ranges::find(m_state->effects, id, &State::Effect::id);
        effect != m_state->effects.end())
        m_state->setPaused(*effect, true);
}

void Audio::resumeEffect(EffectId id)
{
    if (const auto effect = std::ranges::find(m_state->effects, id, &State::Effect::id);
        effect != m_state->effects.end())
        m_state->setPaused(*effect, false);
}

void Audio::stopAllEffects()
{
    m_state->stopEffectsIf([](const State::Effect&) { return true; });
}

void Audio::pauseAllEffects()
{
    for (State::Effect& effect : m_state->effects)
        m_state->setPaused(effect, true);
}

void Audio::resumeAllEffects()
{
    for (State::Effect& effect : m_state->effects)
        m_state->setPaused(effect, false);
}

void Audio::setEffectsVolume(float volume)
{
    constexpr int kEveryChannel = -1;
    m_state->effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (m_state->isAudible())
        Mix_Volume(kEveryChannel, Mixer::level(m_state->effectsVolume));
}

float Audio::effectsVolume() const
{
    return m_state->effectsVolume;
}

std::vector<Audio::Voice> Audio::voices() const
{
    std::vector<Voice> live;
    for (const State::Effect& effect : m_state->effects) {
        if (!m_state->hasEnded(effect))
            live.push_back(
                {effect.id, effect.path, effect.playhead.isLooping(), effect.playhead.isPaused(), effect.startedAt});
    }
    return live;
}

bool Audio::isEffectPlaying(std::string_view path) const
{
    return std::ranges::any_of(voices(), [path](const Voice& voice) { return voice.path == path && !voice.paused; });
}

} // namespace engine
