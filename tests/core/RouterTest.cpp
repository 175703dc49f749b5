/*
 * Checks the ways between title, hub and games, which lead through an interlude scene. Failed
 * games must end in the hub, and a back key during a change must lead one step back and no
 * further. Each wait for `Middle` makes sure the key is pressed on the interlude itself.
 */
#include "PageTest.h"
#include "core/router/GameMiddlePage.h"

using namespace engine;

using Router = PageTest;

TEST_F(Router, AMissingOrBrokenGameLeadsToTheHub)
{
    // Overwrites the layout the fixture wrote, so page 1001 has a scene whose `init` fails.
    writeAsset("test/empty.json", "{");
    expectError("test/empty.json");
    for (const int number : {1019, 1001}) {
        console().setGameNo(number);
        Middle::gotoMiddleScene(JumpType::Game);
        waitFor<Middle>();
        waitFor<EmptyHub>();
    }
}

// The interlude is one step: a back key on it goes no further than one step back from where the child was.
TEST_F(Router, TheBackKeyOnTheInterludeStepsBackOnce)
{
    play(1001);
    pressBackKey();
    run(0.65f);
    saveScreen("circle-transition");
    waitFor<Middle>();
    run(0.5f);
    saveScreen("interlude");
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return running<EmptyHub>() != nullptr; }, 5)) << "on the way home from a game";
    EXPECT_EQ(patientState(), EntityInstance::kWaiting);

    // Cleared so that the waiting state found below must come from this second trip and not from
    // the first.
    console().getCurrentGameInstance()->state = 0;
    console().setGameNo(1001);
    Middle::gotoMiddleScene(JumpType::Game);
    waitFor<Middle>();
    run(0.2f);
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return running<EmptyHub>() != nullptr; }, 5)) << "on the way into a game";
    EXPECT_FALSE(running<PlainGame>());
    EXPECT_EQ(patientState(), EntityInstance::kWaiting);
    EXPECT_FALSE(console().getisTakeMedal());

    Middle::gotoMiddleScene(JumpType::HubFromTitle);
    waitFor<Middle>();
    run(0.2f);
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return running<EmptyTitle>() != nullptr; }, 5)) << "on the way from the title";
}

TEST_F(Router, TheCurtainBlocksTouchesAndGivesWayToTheLoadingPicture)
{
    PlainGame& game = play(1001);
    game.autoInitLoadingPage();
    useTool(game.tools[0]);
    game.switchScene(1002);
    // The curtain is already closing, so this drag must not reach the tool: the count stays at the
    // one step made before `switchScene`.
    useTool(game.tools[1]);
    EXPECT_EQ(game.getFinishedSteps(), 1);
    run(0.3f);
    saveScreen("curtain");
    run(1.f);
    // The cast to a reference throws if another scene is running, which fails the test.
    EXPECT_EQ(dynamic_cast<GameMiddlePage&>(scene()).getNextPage(), 1002);
}
