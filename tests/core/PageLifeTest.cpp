/*
 * Follows pages from the first hint to the return to the hub, for a plain game and for one built
 * on the tray base. Steps finish when a tool is let go over the sore; once both are done the page
 * completes, saves the medal and leaves by itself. The waits between touches lie just before and
 * just after the moment something is due, so changing a delay in the page means changing them
 * here.
 */
#include "PageTest.h"

using namespace engine;

using PageLife = PageTest;

TEST_F(PageLife, GoesFromHintsThroughItsStepsToTheHubOnce)
{
    PlainGame& game = play(1001);
    useTool(game.tools[0]);
    EXPECT_EQ(game.getFinishedSteps(), 1);

    ZQSprite* next = game.tools[1];
    const Vec2 home = next->getPosition();
    // Nothing may move after 2.5 seconds, but half a second later the hint must be running.
    run(2.5f);
    EXPECT_EQ(next->getPosition(), home);
    run(0.5f);
    EXPECT_GT(next->getPosition().y, home.y + 5) << "the unfinished step's tool bobs";
    EXPECT_THAT(game.tools[0]->getPosition(), IsNear({400, 100}));

    // Holding the tool still, without moving it, is what brings up the glove.
    finger.down(home);
    run(1.7f);
    EXPECT_TRUE(game.m_healGlove->isVisible());
    finger.moveTo(PlainGame::kSore);
    finger.up();
    EXPECT_TRUE(isSounding("game:gamewin_nurse"));
    run(0.9f);
    saveScreen("page-finish");

    EXPECT_TRUE(waitFor<EmptyHub>().awardWasDue);
    EXPECT_EQ(PBase::s_gameCompletedCount, 1);
    EXPECT_EQ(patientState(), EntityInstance::kDone);
    EXPECT_TRUE(console().getisTakeMedal());
    EXPECT_FALSE(console().getneedReload());
    EXPECT_EQ(saved("m_nGameGetMedal"), 1);
    EXPECT_EQ(saved("m_nGamePage"), 1001);
}

TEST_F(PageLife, TheBackKeyDoesNotRaceTheWayHome)
{
    PlainGame& game = play(1001);
    for (ZQSprite* tool : game.tools)
        useTool(tool);
    // By now the page is on its way home, so the back key must not start a second change of scene.
    run(2.2f);
    pressBackKey();
    waitFor<EmptyHub>();
    EXPECT_EQ(PBase::s_gameCompletedCount, 1);
    EXPECT_EQ(countLogLines("gotoNextScene"), 2) << "once there and once back";
    EXPECT_EQ(patientState(), EntityInstance::kDone);
    EXPECT_FALSE(console().getisTakeMedal());
}

namespace {

// Opens only the first tool itself; the second has to be opened by the base once the first step is
// finished. The overrides call the base first and then add the tip arrow or the check for the
// sore.
class TrayGame : public TwoToolGame<TPBase> {
public:
    std::vector<std::string> returned;
    int finishes = 0;

    using TPBase::m_tipArrow;

protected:
    bool loadLayout() override { return initSceneJson(kLayout); }
    void setUpTool(ZQSprite* tool) override { addListenerTo(tool); }
    void tipStart() override { openToolMoveAble(tools[0]); }
    void gameFinished() override { ++finishes; }

    void toolOnTouchAble(ZQSprite* tool, const Touch& touch) override
    {
        TPBase::toolOnTouchAble(tool, touch);
        // The arrow's place has to be set before it is started.
        m_tipFrom = kSore;
        startTipArrow();
    }
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override
    {
        TPBase::toolOnMoveEnded(tool, event);
        finishIfOnSore(tool);
        restoreMyToolStatus(tool, 0.2f, true);
    }
    void onNotifyRestoreMyTool(ZQSprite* /*tool*/, MedicalRecord* record) override { returned.push_back(record->name); }
};

} // namespace

TEST_F(PageLife, ATrayGameOpensItsToolsAndCompletesByItself)
{
    // Replaces the plain game for this page, and so must come before `play`.
    SceneTable::shared().games[1003] = sceneOf<TrayGame>;
    auto& game = play<TrayGame>(1003);
    useTool(game.tools[1]);
    EXPECT_EQ(game.getFinishedSteps(), 0) << "the second tool is not open yet";

    finger.down(centerOf(*game.tools[0]));
    run(1.3f);
    EXPECT_TRUE(game.m_tipArrow->isVisible());
    EXPECT_THAT(game.m_tipArrow->getPosition(), IsNear(TrayGame::kSore + Vec2{35, -39}));
    finger.moveTo(TrayGame::kSore);
    finger.up();
    run(0.3f);
    EXPECT_FALSE(game.m_tipArrow->isVisible());

    useTool(game.tools[1]);
    // The early drag of the closed tool left no entry, since a tool that is not open is not
    // returned either.
    EXPECT_THAT(game.returned, testing::ElementsAre("Soap", "Xray"));
    EXPECT_EQ(game.finishes, 1);
    // `useTool` has already run 0.3 seconds, so the medal is due between 2.8 and 3.1 seconds after
    // the last tool is let go.
    run(2.5f);
    EXPECT_FALSE(console().getisTakeMedal());
    run(0.3f);
    EXPECT_TRUE(console().getisTakeMedal());
    waitFor<EmptyHub>();
}
