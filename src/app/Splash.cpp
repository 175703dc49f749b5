/*
 * Times the passage from splash to title. The clock starts in init, the title is built once the
 * entry has finished, and the time spent so far is taken off the wait.
 */
#include "app/Splash.h"

#include "core/page/PBase.h"
#include "core/router/Middle.h"
#include "core/router/SceneTable.h"
#include "engine/scene/Director.h"
#include "utils/ZQUtils.h"

using namespace engine;

Scene* Splash::scene()
{
    return sceneOf<Splash>();
}

bool Splash::init()
{
    m_startTime = ZQUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish()
{
    constexpr int kSplashMilliseconds = 3000;
    Layer::onEnterTransitionDidFinish();
    m_title = SceneTable::shared().buildTitle();

    // If 1200 ms have gone by, 1800 remain and the timer gets 1.8 s; a slower build moves on at
    // once.
    const std::int64_t remaining = m_startTime + kSplashMilliseconds - ZQUtils::millisecond();
    if (remaining <= 0)
        onGotoNextSceneTimer();
    else
        scheduleOnce(&Splash::onGotoNextSceneTimer, static_cast<float>(remaining) / 1000);
}

void Splash::onGotoNextSceneTimer()
{
    // Empties the member, while the local reference keeps the title alive through the swap.
    if (const Ref<Scene> title = std::exchange(m_title, nullptr)) {
        director().replaceScene(title);
    } else {
        // A title that cannot be built leads on to the forest, as its play button would.
        PBase::s_needLoadingPage = false;
        Middle::gotoMiddleScene(JumpType::HubFromTitle);
    }
    ZQUtils::callaction_void(HostAction::SplashFinished);
}
