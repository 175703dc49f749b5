/*
 * Sets the game up at launch and carries it through spells in the background. The scene table must
 * be filled before the splash takes the stage, since the splash builds the title from it. Going to
 * the background stamps a time, and the return compares the clock with it to decide whether the
 * session timer runs again.
 */
#include "app/Game.h"

#include "app/Scenes.h"
#include "app/SessionTimer.h"
#include "app/Splash.h"
#include "core/content/Design.h"
#include "core/world/Progress.h"
#include "engine/scene/Director.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

class AppDelegate : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        director().setDesignSize(kDesignSize);
        // A visible height of 1024 gives 1024 / 768, about 1.33.
        TO_SCALE_HEIGHT = director().getVisibleSize().height / kDesignSize.height;
        progress::repair();
        registerScenes();
        director().replaceScene(Splash::scene());
        m_sessionTimer.sessionStart();
        ZQUtils::setVolume0ToMute(true);
        Common::loadCommonEffect();
        return true;
    }

    void applicationDidEnterBackground() override
    {
        director().stopAnimation();
        director().pause();
        ZQUtils::pauseMusic();
        m_backgroundTime = ZQUtils::millisecond();
    }

    void applicationWillEnterForeground() override
    {
        constexpr int kLongPauseMilliseconds = 30000;
        director().resume();
        director().startAnimation();
        ZQUtils::resumeMusic();
        // An absence of exactly 30000 ms already counts as long.
        if (ZQUtils::millisecond() - m_backgroundTime < kLongPauseMilliseconds)
            ZQUtils::log("applicationWillEnterForeground", "session resume less than:", kLongPauseMilliseconds);
        else
            m_sessionTimer.sessionResume();
    }

private:
    std::int64_t m_backgroundTime = 0;
    SessionTimer m_sessionTimer;
};

} // namespace

std::unique_ptr<Application> makeGame()
{
    return std::make_unique<AppDelegate>();
}
