#include "app/Splash.h"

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

    const std::int64_t remaining = m_startTime + kSplashMilliseconds - ZQUtils::millisecond();
    if (remaining <= 0)
        onGotoNextSceneTimer();
    else
        scheduleOnce(&Splash::onGotoNextSceneTimer, static_cast<float>(remaining) / 1000);
}

void Splash::onGotoNextSceneTimer()
{
    director().replaceScene(std::exchange(m_title, nullptr));
    ZQUtils::callaction_void(HostAction::SplashFinished);
}
