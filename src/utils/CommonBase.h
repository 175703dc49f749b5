#pragma once

#include "engine/math/Geometry.h"

#include <string_view>

/// The game's music by number and its advertising. Game code reaches these through `Common`, which derives from this.
class CommonBase {
public:
    /// Plays "sound/background<track>.mp3", unless that is the track last asked for, even if it was stopped since.
    static void playBgMusic(int track);
    /// The same by file name, in which ".png" stands for ".mp3".
    static void playBgMusic(std::string_view name);
    static void stopBgMusic();

    /// The game shows no banner.
    static void showAds() {}
    /// The banner's size in design units.
    static engine::Size getAdsSize();
    /// Asks for an interstitial when `show` is set.
    static void showChartBoost(bool unused, bool show);
};
