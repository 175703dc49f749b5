/*
 * Plays the hub map with a simulated finger and car, then reads the live nodes to check what a
 * player would see and hear. A case starts the scene, drives or touches, lets game time pass with
 * run or runUntil, and compares stages, states, opacities or offsets. The console and the saved
 * progress carry state from one screen to the next, so what the scene must find when it is built
 * is set before start(). Finger positions are screen points while drives are measured in map
 * offsets, so tests that tap an entity first ask for its box in world space.
 */
#include "core/world/Progress.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/HubTest.h"
#include "hub/entities/Creature.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "hub/map/SeamlessMap.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

using Forest = HubTest;

TEST_F(Forest, TheCarTurnsToTheFingerKeepsToItsBandAndHumsWhileItDrives)
{
    start();
    run(3);
    // Silence before the touch shows that the hum checked later comes from driving and not from
    // the scene's start.
    EXPECT_FALSE(isSounding("MainScene:car_3"));
    const Vec2 from = hub.car().getOffset();

    finger.down({200, 760});
    EXPECT_TRUE(isSounding("MainScene:car_3"));
    hub.waitForStage(stage::kTurning);
    hub.waitForStage(stage::kRoam);
    EXPECT_FALSE(hub.car().isForward());
    run(5);
    // The car has left its starting point by more than 500 to the left, so a car that only turned
    // on the spot fails here.
    EXPECT_LT(hub.car().getOffset().x, from.x - 500);
    // Its destination runs ahead with the camera, so it only nears the edge of the band.
    EXPECT_NEAR(hub.car().getOffset().y, 448, 4);
    EXPECT_NEAR(hub.car().getScale(), 0.439f, 0.004f);

    finger.up();
    run(8);
    EXPECT_EQ(hub.car().getState(), kAvatarState::Idle);
    EXPECT_FALSE(isSounding("MainScene:car_3"));
}

TEST_F(Forest, NoTwoTapBoxesOverlapOrCrossTheSeamAndTheCarCanReachEveryTip)
{
    start();
    std::map<int, Rect> boxes;
    for (const int id :
         roster::numbersOf({roster::Patient, roster::Site, roster::Tent, roster::Chest, roster::Signboard})) {
        const Entity& entity = hub.entity(id);
        // The bounding box follows the node's current position, which moves as the map scrolls.
        // Shifting it by offset minus position puts it in map coordinates: at position x 300 and
        // offset x 2300 it moves by 2000.
        const Rect box = entity.getBoundingBox().moved(entity.getOffset() - entity.getPosition());
        EXPECT_LE(box.right(), kMapSize.width) << id;
        EXPECT_LT(entity.getOffset().y, 580 + 150) << id;
        // A box is compared only with those stored before it, so each pair is checked once and no
        // box is checked against itself.
        for (const auto& [otherId, other] : boxes)
            EXPECT_FALSE(box.intersects(other)) << id << " and " << otherId;
        boxes[id] = box;
    }
}

TEST_F(Forest, EntitiesKeepTheirPlaceOnTheGroundOnAnyScreen)
{
    for (const Size surface : {Size{1363, 768}, Size{2400, 1080}, Size{1024, 768}}) {
        // Each size gets a fresh engine, and the surface is resized before start(), so the scene
        // is built for that screen.
        restartEngine();
        host.attach();
        resizeSurface(surface);
        start();
        // Scrolls the map before measuring, so an entity that is right only at the starting
        // position does not pass.
        hub.driveBy(-900);
        const Entity& lion = hub.entity(1001);
        const Node* tile = hub.scene().queryMainMap()->getChildAt(0);
        // Takes the lion's world position back into the space of the map's first child. Scroll and
        // screen scale cancel out, so the result must equal its map offset to within one unit on
        // each surface.
        const Vec2 onGround = tile->convertToNodeSpace(lion.getWorldPosition());
        EXPECT_NEAR(onGround.x, lion.getOffset().x, 1) << surface.width;
        EXPECT_NEAR(onGround.y, lion.getOffset().y, 1) << surface.width;
        saveScreen("hub-screen-" + std::to_string(static_cast<int>(surface.width)));
        director().end();
    }
}

TEST_F(Forest, ACuredPatientOnlyTalksUntilItHasBeenOutOfSight)
{
    start();
    cure(kBear);
    hub.waitUntilHome();
    auto& bear = hub.entity<Creature>(kBear);
    run(1);
    hub.tap(kBear);
    EXPECT_EQ(bear.querySkeleton()->getAnimationName(), "aniTalk");
    run(5);
    EXPECT_EQ(bear.querySkeleton()->getAnimationName(), "aniIdle");
    // The stage is still roaming, so the tap made the bear talk without starting a visit.
    EXPECT_EQ(hub.scene().queryStage(), stage::kRoam);

    // Far enough for the bear to leave the screen, which is what makes it ill again.
    hub.driveBy(1500);
    EXPECT_EQ(bear.getState(), kCreatureState::Ill);
}

TEST_F(Forest, TipsShowOnlyWhileTheCarIsNear)
{
    // Both the site and its two stars are set before start(), so the board is built from them.
    hub.unlockSite(kBurningTrees);
    progress::kSiteStars.set(entity::siteIndex(kBurningTrees), 2);
    start();
    const ZQSprite& bubble = *hub.entity<Creature>(1004).queryTips();
    const ZQSprite& board = *hub.entity<MiniGame>(kBurningTrees).queryTips();
    run(1);
    EXPECT_EQ(bubble.getOpacity(), 255);
    EXPECT_EQ(board.getOpacity(), 0);

    hub.driveBy(250);
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_EQ(board.getOpacity(), 255);
    EXPECT_EQ(board.getChildrenCount(), 2);
    saveScreen("hub-star-board");
    // driveBy is relative, so taking away the current offset makes -236 an absolute target: from x
    // 250 the car is sent by -486.
    hub.driveBy(-236 - hub.car().getOffset().x);
    saveScreen("hub-pay-board");
}

// A finger that drives, or holds still to drive while the map passes under it, is no tap where it is lifted. A tap
// held while the car sets off towards it still visits what was tapped, and so does one behind the car, which turns
// first while the map moves.
TEST_F(Forest, ATapVisitsWhatWasUnderTheFingerAndDrivingTapsNothing)
{
    start();
    run(3);
    const auto visitsNothingFor = [&](float seconds) {
        // runUntil stops as soon as the stage leaves roaming. Negated, the result is true only
        // when no visit begins during the whole time.
        return !runUntil([] { return HubDriver::scene().queryStage() != stage::kRoam; }, seconds);
    };
    const auto boxOf = [](int id) { return ZQUtils::calculateAABBInWorld(&HubDriver::entity(id)); };
    const auto nextAfter = [&](float screenX) {
        // Zero stands for "none found". The test for it comes first in the condition below, so
        // boxOf is not asked for entity 0. With left edges at 950, 1400 and 1100 and a screenX of
        // 900, the entity at 950 is chosen.
        int nearest = 0;
        for (const int id :
             roster::numbersOf({roster::Patient, roster::Site, roster::Tent, roster::Chest, roster::Signboard})) {
            const float x = boxOf(id).x;
            if (x > screenX && (!nearest || x < boxOf(nearest).x))
                nearest = id;
        }
        return nearest;
    };

    const int ahead = nextAfter(900);
    ASSERT_NE(ahead, 0);
    finger.down({1300, 700});
    run(1.5f);
    // The finger is put on an entity just before it is lifted, so only the drive that came before
    // can keep this from counting as a tap.
    finger.jumpTo(boxOf(ahead).center());
    finger.up();
    EXPECT_TRUE(visitsNothingFor(2)) << "lifted on " << ahead << " after driving";

    const int passing = nextAfter(1350);
    // The entity's left edge is beyond 1350 and the finger is at 1340, so nothing chosen here is
    // under the finger yet. The shared height lets the scrolling map carry the box onto it.
    finger.down(Vec2{1340, boxOf(passing).center().y});
    ASSERT_TRUE(runUntil([&] { return boxOf(passing).contains(finger.position()); }, 20));
    run(0.2f);
    finger.up();
    EXPECT_TRUE(visitsNothingFor(2)) << "held while " << passing << " passed under the finger";

    const auto slowTap = [&](int id) {
        finger.down(centerOf(hub.entity(id)));
        run(0.6f);
        finger.up();
        hub.waitForStage(stage::kCreatureTalk);
        EXPECT_EQ(console().getCurrentEntity(), &hub.entity(id)) << "a slow tap on " << id;
    };
    hub.driveTo(kBear);
    slowTap(kBear);
    leaveAndComeBack();
    hub.driveTo(kBear);
    // Puts the car 350 to the right of the bear, so the tap lands behind it. With the bear at 2000
    // and the car at 1800 the drive is 550 and ends at 2350.
    hub.driveBy(hub.entity(kBear).getOffset().x + 350 - hub.car().getOffset().x);
    slowTap(kBear);
}

// Seen in a real window: the car drove towards a tap on the far side of the lion and stopped beside him, with no visit
// until a second tap, since the forest had scrolled the lion from under the point where the finger was lifted. Each
// row is a tap from afar, held while the car sets off: the animal it was on is visited.
TEST_F(Forest, ATapFromAfarVisitsTheAnimalEvenAsTheForestScrollsItAway)
{
    constexpr int kLion = 1001;
    struct Row {
        int animal;
        float carBefore; ///< How far left of the spot that has the animal well in sight.
        Vec2 share;      ///< Where in the animal's box the finger goes down.
    };
    constexpr Row kRows[] = {
        {kLion, 700, {0.8f, 0.7f}},
        {kLion, 400, {0.8f, 0.7f}},
        {kBear, 150, {0.8f, 0.7f}},
    };
    start();
    run(3);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.animal);
        hub.driveTo(row.animal);
        hub.driveBy(-row.carBefore);
        run(1.5f);
        const Rect box = ZQUtils::calculateAABBInWorld(&hub.entity(row.animal));
        // The share is a fraction of the box: at 0.8, a box 200 wide whose origin is at x 500 is
        // touched at x 660. The point is taken before the car moves and is not corrected as the
        // map scrolls.
        finger.down(box.origin() + Vec2{box.width * row.share.x, box.height * row.share.y});
        run(0.6f);
        finger.up();
        ASSERT_TRUE(runUntil([] { return HubDriver::scene().queryStage() == stage::kPreCreatureTalk; }, 3));
        EXPECT_EQ(console().getCurrentEntity(), &hub.entity(row.animal));
        // Ends the visit before the next row, which needs a roaming car to drive.
        leaveAndComeBack();
        run(3);
    }
}

TEST_F(Forest, AVisitDoesNotStartAgainAfterTheGameWasLeft)
{
    start();
    hub.visit(entity::kTent);
    // As the dress-up screen leaves: without touching the saved instance.
    console().setneedReload(false);
    Middle::gotoMiddleScene(JumpType::HubFromDressUp);
    MainScene& home = hub.waitUntilHome();
    run(5);
    // Compares addresses, so a second trip that ended in a newly built forest would fail as well
    // as one that ended elsewhere.
    EXPECT_EQ(running(), &home);
    EXPECT_EQ(hub.entity<Creature>(entity::kTent).getState(), kCreatureState::Ill);
}

TEST_F(Forest, TheBackKeyWinsOverAVisitAndLeavesNothingStuck)
{
    start();
    hub.startVisit(kBear);
    run(1.5f);
    // The finger is never lifted in this test, so the touch and the flag set next are both still
    // pending when the screen is left.
    finger.down({1200, 400});
    console().setIsAlreadyPopLayer(true);
    leaveAndComeBack();
    EXPECT_FALSE(console().getIsAlreadyPopLayer());
    EXPECT_FALSE(console().queryControlTouch().touching);
}

TEST_F(Forest, ASiteOpensOncePaidForAndStaysOpen)
{
    start();
    hub.visit(kBear);
    pressBackKey();
    MainScene& home = hub.waitUntilHome();
    // The payment has not been made yet, so coming home from a cured patient must not open the
    // site by itself.
    EXPECT_EQ(hub.entity<MiniGame>(kBurningTrees).getState(), kMiniGameState::Locked);

    hub.unlockSite(kBurningTrees);
    console().setunlockMiniGameID(kBurningTrees);
    // The console names the site and the stage makes the scene act on it, so the id is set first.
    home.setNextStage(stage::kUnlockMiniGame);
    run(1);
    saveScreen("hub-unlocked");
    EXPECT_EQ(hub.entity<MiniGame>(kBurningTrees).getState(), kMiniGameState::Open);
    EXPECT_TRUE(isSounding("MainScene:new"));

    leaveAndComeBack();
    EXPECT_EQ(hub.entity<MiniGame>(kBurningTrees).getState(), kMiniGameState::Open);
    // Opening one site must not open another that was not paid for.
    EXPECT_EQ(hub.entity<MiniGame>(1015).getState(), kMiniGameState::Locked);
}

TEST_F(Forest, ABoughtDecorationAppearsAfterTheFlash)
{
    constexpr int kCarousel = 5014;
    MainScene& home = start();
    const auto& carousel = hub.entity<Ornamental>(kCarousel);
    // The decoration's node and its picture are checked apart: during the flash the node is
    // already visible while the picture is still fully transparent.
    const Node& picture = *carousel.getChildAt(1);
    console().setunlockOrnamentalID(kCarousel);
    home.setNextStage(stage::kShopPurchaseSucceeded);
    // Lands inside the flash, while the screen is white and touches are ignored. The same touch is
    // repeated after a further 1.3 seconds and must then be taken.
    run(0.8f);
    EXPECT_THAT(pixelAt({700, 400}), IsColor(colors::kWhite));
    EXPECT_TRUE(carousel.isVisible());
    EXPECT_EQ(picture.getOpacity(), 0);
    finger.down({1200, 400});
    EXPECT_FALSE(console().queryControlTouch().touching);
    finger.up();

    run(1.3f);
    saveScreen("hub-bought");
    EXPECT_EQ(picture.getOpacity(), 255);
    finger.down({1200, 400});
    EXPECT_TRUE(console().queryControlTouch().touching);
}

TEST_F(Forest, SurvivesDamagedFiles)
{
    allowErrors("game/skeleton/");
    // A lone opening brace is not valid JSON. Both files are damaged before start() so that the
    // scene meets them while it loads.
    writeAsset("game/skeleton/xunzhang/xunzhang.json", "{");
    writeAsset("game/skeleton/zoo/lion.json", "{");
    start();
    // An entity whose skeleton cannot be read is left off the map, and the scene still starts.
    EXPECT_EQ(Entity::findFirst(1001), nullptr);
    cure(kBear);
    hub.waitUntilHome();
    // The medal is counted even though a skeleton is unreadable, so progress does not depend on
    // the animation.
    EXPECT_EQ(console().getmedalCount(), 1);
}

} // namespace
