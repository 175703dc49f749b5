/*
 * Starts background music when the request differs from the remembered one, and passes banner size
 * and interstitial requests on to ZQUtils.
 */
#include "utils/CommonBase.h"

#include "utils/ZQUtils.h"

using namespace engine;

namespace {

struct LastMusic {
    int track = -1;
    std::string name;
};

} // namespace

void CommonBase::playBgMusic(int track)
{
    // The exchange stores the new track and yields the old one, so a second request for track 3
    // does nothing.
    if (std::exchange(shared<LastMusic>().track, track) != track)
        ZQUtils::playBackgroundMusic(ZQUtils::createFileName("sound/background", track, 1, ".mp3"));
}

void CommonBase::playBgMusic(std::string_view name)
{
    const std::string path = ZQUtils::replace(name, ".png", ".mp3");
    // Compared after the replacement, so "a.png" and "a.mp3" count as the same music.
    if (std::exchange(shared<LastMusic>().name, path) != path)
        ZQUtils::playBackgroundMusic(path);
}

void CommonBase::stopBgMusic()
{
    ZQUtils::stopBackgroundMusic();
}

Size CommonBase::getAdsSize()
{
    return ZQUtils::getAdsSize(ZQUtils::kBannerType);
}

void CommonBase::showChartBoost(bool /*unused*/, bool show)
{
    if (!show)
        return;
    ZQUtils::log("showChartBoost", "show chart boost integration.");
    ZQUtils::callaction_void(HostAction::ShowInterstitial);
}
