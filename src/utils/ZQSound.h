#pragma once

#include "engine/audio/Audio.h"

#include <string_view>

/// The background music, the effects by key, and the two saved mute switches. Part of ZQUtils.
class ZQSound {
public:
    /// On, the default: what is muted plays on at volume 0. Off: it is paused or not started.
    static void setVolume0ToMute(bool enabled);
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);

    /// Plays the track from its beginning, looping.
    static void playBackgroundMusic(std::string_view path);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    /// For going to the background and coming back: all sound stops, and the track starts afresh.
    static void pauseMusic();
    static void resumeMusic();
    /// Makes all that is not muted audible again after the host has silenced it.
    static void restoreSound();

    /// Registers and preloads an effect; the key defaults to the file's base name. A key's first entry wins.
    static void addEffect(std::string_view key, std::string_view path);
    static void addEffect(std::string_view path);
    static void addEffectOnce(std::string_view path);
    /// -1 for an unknown key.
    static int getEffectIndexByKey(std::string_view key);

    /// These give engine::kNoEffect when nothing started. The forced forms ignore the mute switch.
    static engine::EffectId playEffect(std::string_view key, bool loop = false);
    static engine::EffectId playEffectForce(std::string_view key, bool loop = false);
    static engine::EffectId playEffectByIndex(int index, bool loop = false);
    static engine::EffectId playEffectForceByIndex(int index, bool loop = false);

    static void stopEffect(engine::EffectId id);
    static void stopAllEffect();
    /// Unloads the file, which stays registered.
    static void releaseEffect(std::string_view path);
    /// Unloads and forgets every registered effect.
    static void clearEffect();
};
