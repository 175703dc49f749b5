/*
 * Plays pages against the clock and checks how time turns into medals, what happens when it runs
 * out, and that time in the background is left out. The end dialog stays until the child presses
 * its button, so these tests have to tap it before they can wait for the hub.
 */
#include "PageTest.h"
#include "engine/system/Clock.h"
#include "services/ui/VDSnapshotLayer.h"

using namespace engine;

using TimedMode = PageTest;

TEST_F(TimedMode, TheRoundedTimeDecidesTheMedals)
{
    // The time is rounded before it is judged: 10.1 counts as 10 and earns three medals, 10.6 as
    // 11 and earns two, 15.6 as 16 and earns one.
    for (const auto& [seconds, medals] : {std::pair{10.1f, 3}, {10.6f, 2}, {15.6f, 1}}) {
        SCOPED_TRACE(seconds);
        PlainGame& game = play(1015);
        useTool(game.tools[0]);
        // Stops 0.15 seconds early, because the drag that finishes the game takes time too.
        ASSERT_TRUE(runUntil([&game, seconds = seconds] { return game.m_elapsed > seconds - 0.15f; }));
        saveScreen("time-bar");
        useTool(game.tools[1]);
        run(10.f);
        ASSERT_TRUE(endDialog()) << "it waits for the child";
        saveScreen("end-medals-" + std::to_string(medals));
        EXPECT_EQ(saved("m_nGameGetMedal"), medals);
        // The third of the five places belongs to page 1015, counting from 1013.
        EXPECT_EQ(userDefaults().getString("miniGetStar"), "0,0," + std::to_string(medals) + ",0,0");
        tapOk();
        waitFor<EmptyHub>();
        EXPECT_TRUE(console().getisTakeMedal());
    }
}

TEST_F(TimedMode, TimeRunsOutOnAHeldToolAndAnotherFingerLeaves)
{
    PlainGame& game = play(1015);
    // This finger is not lifted in the whole test, so the dialog has to work with a second one.
    finger.down(centerOf(*game.tools[0]));
    run(22.f);
    EXPECT_TRUE(isSounding("common:common14"));
    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 6.f));
    EXPECT_FALSE(isSounding("common:common14"));
    run(1.f);
    saveScreen("end-time-over");

    Finger other(1);
    const Vec2 ok = centerOf(*endDialog()->find("ok"));
    other.drag({100, 100}, ok, 100);
    other.drag(ok, {100, 100}, 100);
    EXPECT_EQ(running(), &game) << "press and release must both be on the button";
    other.tap(ok);
    waitFor<EmptyHub>();
    EXPECT_EQ(patientState(), EntityInstance::kWaiting);
    EXPECT_EQ(saved("m_nGameGetMedal"), 0);
}

TEST_F(TimedMode, TimeInTheBackgroundDoesNotCount)
{
    PlainGame& game = play(1015);
    run(5.f);
    application().applicationDidEnterBackground();
    // The minute passes between the two calls, so about 5 + 1 = 6 seconds may count, not 66.
    shared<Clock>().advance(std::chrono::seconds(60));
    application().applicationWillEnterForeground();
    run(1.f);
    EXPECT_NEAR(game.m_elapsed, 6.f, 0.3f);
}

TEST_F(TimedMode, APhotoStillClosesWhenTheGameCompletesBehindIt)
{
    PlainGame& game = play(1016);
    tapMenuItem(PBase::kCameraTag);
    run(1.f);
    // Called directly, to complete the game while the photo is still open.
    game.completeGame();
    finger.tap(centerOf(*game.m_snapshotLayer->getChildByTag(VDSnapshotLayer::kCloseTag)));
    EXPECT_FALSE(game.m_snapshotLayer->isVisible());
}
