/*
 * Keeps one shared record of the music track, the registered effects and the two saved mute
 * switches, and turns requests into calls to the audio engine. Muting works in one of two ways, at
 * volume 0 or by pausing, and the branches on `mutesByVolume` keep the two apart. The record holds
 * what was asked for even while a mute holds it back, so that unmuting can bring the track in.
 * Effects are registered first and then played by key or by index, and every way of playing one
 * ends in the same bounds check.
 */
#include "utils/ZQSound.h"

#include "engine/memory/Shared.h"
#include "engine/storage/UserDefaults.h"
#include "utils/ZQFiles.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

/// A saved switch, read on first use.
class MuteSwitch {
public:
    // The key is kept as a view, so its text must outlive the switch; the literals in SoundState
    // do.
    explicit MuteSwitch(std::string_view key) : m_key(key) {}

    bool isOn()
    {
        if (!m_isOn)
            m_isOn = userDefaults().getInt(m_key) == 1;
        return *m_isOn;
    }

    /// False when it is known to stand so already.
    bool change(bool on)
    {
        // Before the first read or change `m_isOn` is empty and equals neither value, so a first
        // change is saved and gives true even if the same value is already stored.
        if (m_isOn == on)
            return false;
        m_isOn = on;
        userDefaults().setInt(m_key, on ? 1 : 0);
        userDefaults().flush();
        return true;
    }

private:
    std::string_view m_key;
    std::optional<bool> m_isOn;
};

struct RegisteredEffect {
    std::string key;
    std::string path;
};

struct SoundState {
    MuteSwitch musicMute{"isBGMusicMute"};
    MuteSwitch effectMute{"isEffectMute"};
    bool mutesByVolume = true;
    float musicVolume = 1.f;
    std::string track;
    // True from the request for a track until it is stopped, also when a mute kept the track from
    // starting.
    bool isTrackPlaying = false;
    bool trackNeedsRestart = true; ///< Unmuting must start the track again; resuming it would not do.
    std::vector<RegisteredEffect> effects;
};

SoundState& state()
{
    return shared<SoundState>();
}

void startTrack()
{
    audio().playMusic(state().track, true);
}

} // namespace

void ZQSound::setVolume0ToMute(bool enabled)
{
    state().mutesByVolume = enabled;
}

bool ZQSound::getIsBGMusicMute()
{
    return state().musicMute.isOn();
}

void ZQSound::setIsBGMusicMute(bool mute)
{
    SoundState& sound = state();
    // The change comes first in the condition, so the switch is saved even when there is no track
    // to act on.
    if (!sound.musicMute.change(mute) || !sound.isTrackPlaying)
        return;
    // A track muted while it plays is only paused, so unmuting may resume it in place. Choosing
    // another track or calling pauseMusic() in the meantime sets the flag again.
    if (mute)
        sound.trackNeedsRestart = false;
    if (sound.mutesByVolume)
        audio().setMusicVolume(mute ? 0.f : sound.musicVolume);
    else if (mute)
        audio().pauseMusic();
    else if (sound.trackNeedsRestart)
        startTrack();
    else
        audio().resumeMusic();
}

bool ZQSound::getIsEffectMute()
{
    return state().effectMute.isOn();
}

void ZQSound::setIsEffectMute(bool mute)
{
    if (!state().effectMute.change(mute))
        return;
    if (state().mutesByVolume)
        audio().setEffectsVolume(mute ? 0.f : 1.f);
    else if (mute)
        audio().pauseAllEffects();
    else
        audio().resumeAllEffects();
}

void ZQSound::playBackgroundMusic(std::string_view path)
{
    state().track = path;
    state().trackNeedsRestart = true;
    state().isTrackPlaying = true;
    if (getIsBGMusicMute()) {
        if (!state().mutesByVolume)
            return;
        // The switch may come from storage without setIsBGMusicMute() having run, so the volume is
        // lowered here, before the track starts.
        audio().setMusicVolume(0.f);
    }
    startTrack();
}

void ZQSound::stopBackgroundMusic()
{
    if (state().isTrackPlaying)
        audio().stopMusic();
    state().isTrackPlaying = false;
}

void ZQSound::pauseBackgroundMusic()
{
    audio().pauseMusic();
}

void ZQSound::resumeBackgroundMusic()
{
    audio().resumeMusic();
}

void ZQSound::setBackgroundMusicVolume(float volume)
{
    state().musicVolume = volume;
    // While muted by volume the new value is only remembered, since applying it would make the
    // track audible; unmuting applies it later.
    if (!state().mutesByVolume || !getIsBGMusicMute())
        audio().setMusicVolume(volume);
}

float ZQSound::getBackgroundMusicVolume()
{
    return state().musicVolume;
}

void ZQSound::pauseMusic()
{
    // Set before the mute is tested, so that a muted track also starts afresh when it is unmuted.
    state().trackNeedsRestart = true;
    if (getIsBGMusicMute())
        return;
    if (state().isTrackPlaying)
        audio().stopMusic();
    audio().stopAllEffects();
}

void ZQSound::resumeMusic()
{
    if (!getIsBGMusicMute() && state().isTrackPlaying)
        startTrack();
}

void ZQSound::restoreSound()
{
    if (!state().mutesByVolume) {
        audio().resumeMusic();
        audio().resumeAllEffects();
        return;
    }
    if (!getIsBGMusicMute())
        audio().setMusicVolume(state().musicVolume);
    if (!getIsEffectMute())
        audio().setEffectsVolume(1.f);
}

void ZQSound::addEffect(std::string_view key, std::string_view path)
{
    state().effects.push_back({std::string(key), std::string(path)});
    audio().preloadEffect(path);
}

void ZQSound::addEffect(std::string_view path)
{
    addEffect(ZQFiles::getFileBaseName(path), path);
}

void ZQSound::addEffectOnce(std::string_view path)
{
    // The key is the base name, so files of the same name in two folders count as one effect here.
    if (getEffectIndexByKey(ZQFiles::getFileBaseName(path)) < 0)
        addEffect(path);
}

int ZQSound::getEffectIndexByKey(std::string_view key)
{
    const auto& effects = state().effects;
    const auto effect = std::ranges::find(effects, key, &RegisteredEffect::key);
    return effect == effects.end() ? -1 : static_cast<int>(effect - effects.begin());
}

EffectId ZQSound::playEffect(std::string_view key, bool loop)
{
    return playEffectByIndex(getEffectIndexByKey(key), loop);
}

EffectId ZQSound::playEffectForce(std::string_view key, bool loop)
{
    return playEffectForceByIndex(getEffectIndexByKey(key), loop);
}

EffectId ZQSound::playEffectByIndex(int index, bool loop)
{
    if (getIsEffectMute()) {
        if (!state().mutesByVolume)
            return kNoEffect;
        // The effect still runs, unheard, so a looping one becomes audible once the effects are
        // unmuted.
        audio().setEffectsVolume(0.f);
    }
    return playEffectForceByIndex(index, loop);
}

EffectId ZQSound::playEffectForceByIndex(int index, bool loop)
{
    const auto& effects = state().effects;
    // The -1 of an unknown key ends here as kNoEffect, so callers can pass a looked-up index on
    // unchecked.
    return index >= 0 && index < std::ssize(effects) ? audio().playEffect(effects[index].path, loop) : kNoEffect;
}

void ZQSound::stopEffect(EffectId id)
{
    audio().stopEffect(id);
}

void ZQSound::stopAllEffect()
{
    audio().stopAllEffects();
}

void ZQSound::releaseEffect(std::string_view path)
{
    audio().unloadEffect(path);
}

void ZQSound::clearEffect()
{
    for (const RegisteredEffect& effect : state().effects)
        audio().unloadEffect(effect.path);
    // Indexes looked up earlier lose their meaning, as the next effect added gets index 0 again.
    state().effects.clear();
}
