/*
 * Starts the whole game and moves its time along, checking what the host is told at the end of the
 * splash and after pauses of different lengths.
 */
#include "engine/storage/UserDefaults.h"
#include "engine/system/Clock.h"
#include "support/game/GameTest.h"

using namespace engine;
using testing::SizeIs;

using StartUp = GameTest;

TEST_F(StartUp, TheSplashEndsAfterThreeSecondsAndOnlyALongPauseRenewsTheSession)
{
    launch();
    run(1.8f);
    EXPECT_TRUE(userDefaults().getBool("isFirstRunAfterInstall", true));
    run(1.f);
    EXPECT_FALSE(userDefaults().getBool("isFirstRunAfterInstall", true));
    EXPECT_THAT(host.argumentsOf(HostAction::SplashFinished), SizeIs(0));
    run(0.3f);
    EXPECT_THAT(host.argumentsOf(HostAction::SplashFinished), SizeIs(1));

    // The second number is the running total of requests. The repeated 29999 shows that short
    // pauses do not add up; 30000 is the first length that counts.
    for (const auto& [pause, sessions] : {std::pair{29999, 1}, {29999, 1}, {30000, 2}}) {
        application().applicationDidEnterBackground();
        shared<Clock>().advance(std::chrono::milliseconds(pause));
        application().applicationWillEnterForeground();
        run(2.1f);
        EXPECT_THAT(host.argumentsOf(HostAction::UpdateMoreGamesData), SizeIs(sessions));
    }
}
