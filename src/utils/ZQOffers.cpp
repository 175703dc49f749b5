#include "utils/ZQOffers.h"

#include "engine/storage/UserDefaults.h"
#include "utils/ZQUtils.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::size_t kMaxBannerText = 254;
constexpr int kPlayButtonPause = 3000;
constexpr auto kFirstPlayKey = "isFirstPlay";
constexpr auto kNewAdRuleKey = "IsNewZorvatAndroidNativeVersion";

std::string_view flagText(bool flag)
{
    return flag ? "1" : "0";
}

/// "x,y" in screen pixels; a negative value is a code for the host, and stays.
std::string placeText(int x, int y, ZQAlignment alignment)
{
    return fmt::format("{},{}", x < 0 ? x : ZQUtils::design2RuntimeX(x, alignment),
                       y < 0 ? y : ZQUtils::design2RuntimeY(y, alignment));
}

std::string sizeText(int width, int height)
{
    return fmt::format("{},{}", ZQUtils::design2RuntimeW(width), ZQUtils::design2RuntimeH(height));
}

void sendUnlessDisabled(HostAction action, std::string_view argument = {})
{
    if (!ZQUtils::isAdsDisabled())
        ZQUtils::callaction_void(action, argument);
}

} // namespace

void ZQOffers::showAds(std::string_view unitId, char type, int x, int y, int width, int height, ZQAlignment alignment,
                       Vec2 offset)
{
    const std::string argument = fmt::format("{},{},{},{},{},{}", type, placeText(x, y, alignment),
                                             width > 0 ? ZQUtils::design2RuntimeW(width) : width,
                                             height > 0 ? ZQUtils::design2RuntimeH(height) : height, unitId,
                                             sizeText(static_cast<int>(offset.x), static_cast<int>(offset.y)));
    sendUnlessDisabled(HostAction::ShowBanner, argument.substr(0, kMaxBannerText));
}

void ZQOffers::hideAds()
{
    ZQUtils::callaction_void(HostAction::HideBanner);
}

bool ZQOffers::isAdsVisible()
{
    return ZQUtils::callaction_retstr(HostAction::IsBannerVisible) == "Y";
}

bool ZQOffers::isAdsReallyVisible()
{
    return ZQUtils::callaction_retstr(HostAction::IsBannerOnScreen) == "Y";
}

Size ZQOffers::getAdsSize(char type)
{
    float width = 0.f;
    float height = 0.f;
    ZQUtils::parsePositionCString(ZQUtils::callaction_retstr(HostAction::BannerSize, {&type, 1}), width, height);
    return {ZQUtils::runtime2DesignW(width), ZQUtils::runtime2DesignH(height)};
}

void ZQOffers::prepareAdsFullScreen(std::string_view adId)
{
    sendUnlessDisabled(HostAction::PrepareFullScreenAd, adId);
}

void ZQOffers::showAdsFullScreen()
{
    sendUnlessDisabled(HostAction::ShowFullScreenAd);
}

void ZQOffers::showChartboost(int /*every*/, bool /*force*/, bool always, ZQChartboostLocation location)
{
    if (always)
        ZQUtils::callaction_void(HostAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void ZQOffers::showChartboostOnAppStartup(bool skip, bool force, bool always, int every)
{
    if (!skip)
        showChartboost(every, force, always, ZQChartboostLocation::Startup);
}

void ZQOffers::showChartboostOnAppResume(bool force, bool always, int every)
{
    showChartboost(every, force, always, ZQChartboostLocation::Resume);
}

void ZQOffers::showChartboostOnPlayButton(bool /*unused*/, bool force, bool always, int every)
{
    if (!ZQUtils::canClick("playClick", kPlayButtonPause))
        return;
    UserDefaults& saved = userDefaults();
    if (saved.getBool(kFirstPlayKey, true)) {
        saved.setBool(kFirstPlayKey, false);
        saved.flush();
    } else {
        showChartboost(every, force, always, ZQChartboostLocation::Startup);
    }
}

void ZQOffers::setChartboostParentControlEnabled()
{
    ZQUtils::callaction_void(HostAction::EnableInterstitialParentControl);
}

void ZQOffers::setUseReplacementInterstitial(bool use)
{
    ZQUtils::callaction_void(HostAction::UseReplacementInterstitial, flagText(use));
}

void ZQOffers::setZorvatNativeAndroidVersion(int version)
{
    if (ZQUtils::callaction_retstr(HostAction::SetNativeVersion, std::to_string(version)) == "Y")
        userDefaults().setInt(kNewAdRuleKey, 1);
}

bool ZQOffers::isUseNewAndroidAdRule()
{
    return userDefaults().getInt(kNewAdRuleKey) == 1;
}

void ZQOffers::showMoreGameButton(int x, int y, int width, int height, std::string_view text1, std::string_view text2,
                                  ZQAlignment alignment, char type)
{
    ZQUtils::callaction_void(HostAction::ShowMoreGamesButton, fmt::format("{},{},{},{},{}", placeText(x, y, alignment),
                                                                          sizeText(width, height), type, text1, text2));
}

void ZQOffers::showMoreGameButtonNew(int width, int height, ZQAlignment horizontal, ZQAlignment vertical, bool flag)
{
    const auto isEdge = [](ZQAlignment side) { return side == ZQAlignment::NearEdge || side == ZQAlignment::FarEdge; };
    if (!isEdge(horizontal) || !isEdge(vertical))
        return ZQUtils::log("showMoreGameButtonNew", "Wrong Alignment Parameter for showMoreGameButtonNew.");
    ZQUtils::callaction_void(HostAction::ShowMoreGamesButton,
                             fmt::format("{},{},{},{:d}", sizeText(width, height), static_cast<int>(horizontal),
                                         static_cast<int>(vertical), flag));
}

void ZQOffers::hideMoreGameButton()
{
    ZQUtils::callaction_void(HostAction::HideMoreGamesButton);
}

void ZQOffers::showMoreGameDialog(std::string_view key, std::string_view link)
{
    ZQUtils::callaction_void(HostAction::ShowMoreGamesDialog, fmt::format("{},{}", key, link));
}

void ZQOffers::updateMoreGameData(std::string_view link, bool flag, std::string_view key)
{
    ZQUtils::callaction_void(HostAction::UpdateMoreGamesData, fmt::format("{},{:d},{}", link, flag, key));
}

void ZQOffers::setMoreGameFolder(std::string_view folder)
{
    ZQUtils::callaction_void(HostAction::SetMoreGamesFolder, folder);
}

void ZQOffers::setMoreGameDialogClickCallbackEnabled(bool enabled)
{
    ZQUtils::callaction_void(HostAction::EnableMoreGamesCallback, flagText(enabled));
}

bool ZQOffers::isMoreGameEnabled()
{
    return ZQUtils::callaction_retstr(HostAction::IsMoreGamesEnabled) != "0";
}
