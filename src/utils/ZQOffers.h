#pragma once

#include "utils/ZQGeometry.h"

#include <string_view>

enum class ZQChartboostLocation { Startup = 1, Resume = 2 };

/// Requests for advertisements and for the more-games offer. Part of ZQUtils.
/// Places and sizes are in design units; a negative x or y leaves the placing to the host.
class ZQOffers {
public:
    static constexpr char kBannerType = '5';

    static void showAds(std::string_view unitId, char type, int x, int y, int width, int height, ZQAlignment alignment,
                        engine::Vec2 offset);
    static void hideAds();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static engine::Size getAdsSize(char type);
    static void prepareAdsFullScreen(std::string_view adId);
    static void showAdsFullScreen();

    /// An interstitial is asked for only when `always` is set; `every` and `force` have no effect.
    static void showChartboost(int every, bool force, bool always, ZQChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool force, bool always, int every);
    static void showChartboostOnAppResume(bool force, bool always, int every);
    /// Spares the very first play, and any within three seconds of the last.
    static void showChartboostOnPlayButton(bool unused, bool force, bool always, int every);
    static void setChartboostParentControlEnabled();
    static void setUseReplacementInterstitial(bool use);
    static void showZorvatCrossInterstitial() {}

    static void setZorvatNativeAndroidVersion(int version);
    static bool isUseNewAndroidAdRule();

    static void showMoreGameButton(int x, int y, int width, int height, std::string_view text1, std::string_view text2,
                                   ZQAlignment alignment, char type);
    /// Sends nothing when either alignment is `Design`.
    static void showMoreGameButtonNew(int width, int height, ZQAlignment horizontal, ZQAlignment vertical, bool flag);
    static void hideMoreGameButton();
    static void showMoreGameDialog(std::string_view key, std::string_view link);
    static void updateMoreGameData(std::string_view link, bool flag, std::string_view key);
    static void setMoreGameFolder(std::string_view folder);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static bool isMoreGameEnabled();
};
