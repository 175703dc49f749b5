/*
 * Puts off the host's services for two seconds, on timers that the object owns. A start does all
 * that a resume does, then prepares the full-screen advertisement and clears the first-run flag.
 */
#include "app/SessionTimer.h"

#include "core/content/Texts.h"
#include "engine/storage/UserDefaults.h"
#include "utils/Product.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr float kDelaySeconds = 2.f;

} // namespace

void SessionTimer::sessionStart()
{
    m_timers.scheduleOnce("start", kDelaySeconds, [](float) { onSessionStartTimer(); });
}

void SessionTimer::sessionResume()
{
    m_timers.scheduleOnce("resume", kDelaySeconds, [](float) { onSessionResumeTimer(); });
}

void SessionTimer::onSessionStartTimer()
{
    // Runs first, while the first-run flag still has its old value.
    onSessionResumeTimer();
    ZQUtils::prepareAdsFullScreen(product::kFullScreenAdId);
    userDefaults().setBool("isFirstRunAfterInstall", false);
    userDefaults().flush();
}

void SessionTimer::onSessionResumeTimer()
{
    ZQUtils::updateMoreGameData({}, true, product::kMoreGamesKey);
    ZQUtils::checkRatingOnStartup({}, kRatingRequest, product::kStoreLink, false);
}
