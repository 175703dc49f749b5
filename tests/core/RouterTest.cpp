#include "PageTest.h"
#include "core/router/GameMiddlePage.h"

using namespace engine;

using Router = PageTest;

TEST_F(Router, AMissingOrBrokenGameLeadsToTheHub)
{
    writeAsset("test/empty.json", "{");
    expectError("test/empty.json");
    for (const int number : {1019, 1001}) {
        console().setGameNo(number);
        Middle::gotoMiddleScene(JumpType::Game);
        waitFor<Middle>();
        waitFor<EmptyHub>();
    }
}

TEST_F(Router, TheBackKeyOnTheInterludeCancelsTheSwitch)
{
    play(1001);
    pressBackKey();
    run(0.65f);
    saveScreen("circle-transition");
    waitFor<Middle>();
    run(0.5f);
    saveScreen("interlude");
    pressBackKey();
    run(5.f);
    EXPECT_TRUE(running<EmptyTitle>());
}

TEST_F(Router, TheCurtainBlocksTouchesAndGivesWayToTheLoadingPicture)
{
    PlainGame& game = play(1001);
    game.autoInitLoadingPage();
    useTool(game.tools[0]);
    game.switchScene(1002);
    useTool(game.tools[1]);
    EXPECT_EQ(game.getFinishedSteps(), 1);
    run(0.3f);
    saveScreen("curtain");
    run(1.f);
    EXPECT_EQ(dynamic_cast<GameMiddlePage&>(scene()).getNextPage(), 1002);
}
