#include "play/players/ZebraPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace zebra;

TEST_F(Play, Zebra)
{
    ZebraPlayer player;
    playThrough(kPage, "zebra", player);
}

namespace {

/// The zebra moves while the bone at her mouth does.
bool isMoving(Play& play, ZQSkeletonAnimation& zebra)
{
    const Vec2 before = zebra.getBoneWorldPosition("mouth");
    play.run(0.6f);
    return zebra.getBoneWorldPosition("mouth") != before;
}

} // namespace

TEST_F(Play, ZebraCountsEachStepOnce)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("RemovingArrow") && player.isLathered(); });
    run(1);

    // Full of lather, the soap takes no more work, but still comes home when it is put down. The suture is done
    // meanwhile, and is the step that the page named last.
    player.latherFull();
    player.release();
    run(1);
    ASSERT_GT(player.bubbles().size(), P010_Heal::kLatherFull);
    ASSERT_FALSE(player.isFinished("Soap"));
    ASSERT_TRUE(player.bringNeedleToTheWound());
    player.release();
    playUntil(player, [&] { return player.isFinished("SutureWound"); });
    run(1);
    ASSERT_EQ(page.getFinishedSteps(), 2);

    for (int round = 0; round < 3; ++round)
        for (const char* tool : {"img_soap", "img_shoutao", "img_brush", "img_needle", "img_xray"}) {
            player.tap(player.part(tool));
            run(0.5f);
        }
    EXPECT_EQ(page.getFinishedSteps(), 2);
    for (const char* tick : {"img_soap1", "img_brush1", "img_xray1"})
        EXPECT_FALSE(player.part(tick).isVisible()) << tick;
}

TEST_F(Play, ZebraTakesTheBrushsStrokesFromTheStripesEvenWhenTheWashEndsWhileItIsHeld)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] {
        return player.isLathered() &&
               player.part("img_soap").getPosition() == player.part("img_soap").getSavedPosition();
    });
    run(0.5f);
    const int stepsBefore = page.getFinishedSteps();

    // The elephant washes until only the last bubble is left; the child lets go of him and takes the brush while it
    // shrinks away.
    ASSERT_TRUE(player.press(player.part("img_animation")));
    player.waitUntil(
        [&] {
            // The last one to shrink is the last that was left.
            const std::vector<ZQSprite*> left = player.bubbles();
            return !left.empty() &&
                   std::ranges::all_of(left, [](const ZQSprite* bubble) { return bubble->getScale() < 0.59f; });
        },
        30);
    player.release();
    ASSERT_TRUE(player.press(player.part("img_brush")));
    player.wait(0.5f);
    ASSERT_TRUE(player.isFinished("Soap"));

    ZQSprite& brush = player.part("img_brush");
    for (ZQSprite* stain : player.blots(2)) {
        player.bring(brush, stain->getWorldPosition() + HeadlessTest::centerOf(brush) - brush.getWorldPosition());
        player.rubUntil(
            {10, 0}, [stain] { return !stain->isVisible(); }, 4);
    }
    player.release();
    run(1);
    EXPECT_TRUE(player.isFinished("BrushStripes"));
    EXPECT_EQ(page.getFinishedSteps(), stepsBefore + 2);
}

TEST_F(Play, ZebraFindsTheFractureOnce)
{
    ZebraPlayer player;
    begin(kPage, player);
    Node& toolBar = player.part<Node>("layer_toolbar");
    const Vec2 barHome = toolBar.getPosition();
    Node& fracture = player.fracture();
    const Vec2 found = fracture.getWorldPosition();
    ZQSprite& xray = player.part("img_xray");
    const auto searchOver = [&] {
        ASSERT_TRUE(player.searchFrom(found + Vec2{-90, 40}));
        player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                     [&] { return fracture.numberOfRunningActions() > 0; });
    };

    // Found, let go of while the fracture blinks, taken again at once and swept over the same place.
    searchOver();
    player.release();
    run(0.35f);
    ASSERT_TRUE(xray.moveAble);
    ASSERT_TRUE(player.press(xray));
    player.moveTo(player.fingerPosition() + found - xray.getWorldPosition(), 30);
    player.release();
    run(2);
    EXPECT_TRUE(player.part<Node>("layer_xray").isVisible());
    EXPECT_EQ(toolBar.getPosition(), barHome - Vec2(0, 200)) << "the tool bar goes down once";

    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_EQ(toolBar.getPosition(), barHome);
}

TEST_F(Play, ZebraStandsStillFromTheFindToTheLastWrap)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    auto& zebra = *dynamic_cast<P010_Heal&>(page).zebra();
    const Vec2 found = player.fracture().getWorldPosition();
    ZQSprite& xray = player.part("img_xray");

    // The finger stays on the x-ray until the bone close-up has opened.
    ASSERT_TRUE(player.searchFrom(found + Vec2{-90, 40}));
    player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                 [&] { return player.part<Node>("layer_xray").isVisible(); });
    player.wait(1.5f);
    player.release();
    EXPECT_FALSE(isMoving(*this, zebra)) << "in the bone close-up";

    playUntil(player, [&] { return !player.part<Node>("layer_xray").isVisible(); });
    EXPECT_FALSE(isMoving(*this, zebra)) << "while the leg is bandaged";
    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_TRUE(isMoving(*this, zebra)) << "once the leg is bandaged";
}

TEST_F(Play, ZebraSkeletonServesTheFeedingGameToo)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    ZQSkeletonAnimation& zebra = *dynamic_cast<P010_Heal&>(page).zebra();
    EXPECT_TRUE(zebra.findBone("mouth"));
    for (const char* animation : {"aniIdle", "aniUnhappy", "aniHappy", "aniEat"})
        EXPECT_TRUE(zebra.getAnimation(animation)) << animation;
}

namespace {

const KnownPlayer<ZebraPlayer> kKnown(kPage);

} // namespace
