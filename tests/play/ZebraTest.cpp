/*
 * Plays the zebra page through a ZebraPlayer and checks what the ordinary run of the game would
 * pass over. A test opens the page with begin, lets playUntil do the routine steps up to a chosen
 * moment, then takes the finger over for one exact gesture and looks at the steps, positions or
 * visibility that follow. Game time passes between gesture and check, so the order of press, move,
 * release and run is part of what is tested.
 */
#include "play/players/BrokenBone.h"
#include "play/players/ZebraPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace zebra;

namespace {

/// The zebra moves while the bone at her mouth does.
bool isMoving(Play& play, ZQSkeletonAnimation& zebra)
{
    // The position is copied before time runs, and the comparison is exact, so the slightest shift
    // of the bone counts as moving. Calling this also moves the game on by 0.6.
    const Vec2 before = zebra.getBoneWorldPosition("mouth");
    play.run(0.6f);
    return zebra.getBoneWorldPosition("mouth") != before;
}

} // namespace

TEST_F(Play, ZebraCountsEachStepOnce)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    // Stops with the arrow out and the lather on but the soap step still open, the state that the
    // rest of the test depends on.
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
    // The two are RemovingArrow and SutureWound; Soap was still unfinished just before the suture.
    ASSERT_EQ(page.getFinishedSteps(), 2);

    // Fifteen taps in all, on tools of finished and unfinished steps alike. A tap that counted a
    // step again would push the total past 2.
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
    // Being lathered is not enough: the soap must also be back at its saved position, so that it
    // is no longer on its way when the next tool is taken.
    playUntil(player, [&] {
        return player.isLathered() &&
               player.part("img_soap").getPosition() == player.part("img_soap").getSavedPosition();
    });
    run(0.5f);
    // Taken as a baseline, so that the final check counts just the steps that end from here on.
    const int stepsBefore = page.getFinishedSteps();

    // The elephant washes until only the last bubble is left; the child lets go of him and takes the brush while it
    // shrinks away.
    ASSERT_TRUE(player.press(player.part("img_animation")));
    player.waitUntil(
        [&] {
            // The last one to shrink is the last that was left.
            const std::vector<ZQSprite*> left = player.bubbles();
            // all_of holds for an empty list, so without the first test the wait could end when no
            // bubble is there at all.
            return !left.empty() &&
                   std::ranges::all_of(left, [](const ZQSprite* bubble) { return bubble->getScale() < 0.59f; });
        },
        30);
    player.release();
    ASSERT_TRUE(player.press(player.part("img_brush")));
    // The brush stays held through this wait; the assertion after it proves that the wash ended
    // during the hold and not before the strokes began.
    player.wait(0.5f);
    ASSERT_TRUE(player.isFinished("Soap"));

    ZQSprite& brush = player.part("img_brush");
    for (ZQSprite* stain : player.blots(2)) {
        // Adding the gap between the brush's centre and its position makes the position, not the
        // centre, land on the stain. With the position at (100, 100) and the centre at (130, 120),
        // the centre is sent to the stain plus (30, 20).
        player.bring(brush, stain->getWorldPosition() + HeadlessTest::centerOf(brush) - brush.getWorldPosition());
        player.rubUntil(
            {10, 0}, [stain] { return !stain->isVisible(); }, 4);
    }
    player.release();
    run(1);
    EXPECT_TRUE(player.isFinished("BrushStripes"));
    // One for Soap, which ended while the brush was held, and one for BrushStripes.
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
        // An action running on the fracture is the sign that it has been found, and ends the sweep
        // with the finger still down.
        player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                     [&] { return fracture.numberOfRunningActions() > 0; });
    };

    // Found, let go of while the fracture blinks, taken again at once and swept over the same place.
    searchOver();
    player.release();
    run(0.35f);
    // The x-ray has to be movable again this early, or the second sweep would not test anything.
    ASSERT_TRUE(xray.moveAble);
    ASSERT_TRUE(player.press(xray));
    player.moveTo(player.fingerPosition() + found - xray.getWorldPosition(), 30);
    player.release();
    run(2);
    EXPECT_TRUE(player.part<Node>("layer_xray").isVisible());
    // The bar must be exactly 200 below its home after both sweeps; lowering it again for the
    // second one would show here.
    EXPECT_EQ(toolBar.getPosition(), barHome - Vec2(0, 200)) << "the tool bar goes down once";

    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_EQ(toolBar.getPosition(), barHome);
}

TEST_F(Play, ZebraStandsStillFromTheFindToTheLastWrap)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    // A cast to a reference throws if the page is of another type, so the test cannot go on with a
    // wrong page.
    auto& zebra = *dynamic_cast<P010_Heal&>(page).zebra();
    const Vec2 found = player.fracture().getWorldPosition();
    ZQSprite& xray = player.part("img_xray");

    // The finger stays on the x-ray until the bone close-up has opened.
    ASSERT_TRUE(player.searchFrom(found + Vec2{-90, 40}));
    player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                 [&] { return player.part<Node>("layer_xray").isVisible(); });
    // The finger is still down here, so the close-up has time to open fully before the release.
    player.wait(1.5f);
    player.release();
    EXPECT_FALSE(isMoving(*this, zebra)) << "in the bone close-up";

    playUntil(player, [&] { return !player.part<Node>("layer_xray").isVisible(); });
    // The close-up has gone but the Xray step is not finished yet, and the zebra must hold still
    // in this stretch too.
    EXPECT_FALSE(isMoving(*this, zebra)) << "while the leg is bandaged";
    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_TRUE(isMoving(*this, zebra)) << "once the leg is bandaged";
}

TEST_F(Play, ZebraBoneHalvesLookRightOnlyOverTheirOwnHalfOfTheOutline)
{
    using namespace broken_bone;
    ZebraPlayer player;
    const auto& page = dynamic_cast<P010_Heal&>(begin(kPage, player));
    Node& closeUp = player.part<Node>("layer_xray");
    playUntil(player, [&] { return ZebraPlayer::isShown(closeUp); });
    run(0.5f);
    ZQSprite& upper = player.part("img_bone1");
    ZQSprite& lower = player.part("img_bone2");

    // The upper half is tried at 21 angles, from 160 to 200 degrees past the lower half's own, and
    // the least unlikeness is returned. Passing means that even the best fit differs in more than
    // 70 of 100 covered pixels.
    EXPECT_GT(bestLookOnTheOtherHalf(upper, lower, page.boneTarget(lower)), kPlainlyUnlike) << "the upper half";
    EXPECT_GT(bestLookOnTheOtherHalf(lower, upper, page.boneTarget(upper)), kPlainlyUnlike) << "the lower half";
}

TEST_F(Play, ZebraNeedleWaitsBeyondTheNextLineAfterEachStitch)
{
    ZebraPlayer player;
    begin(kPage, player);
    Node& closeUp = player.part<Node>("layer_suture");
    playUntil(player, [&] { return ZebraPlayer::isShown(closeUp); });
    run(0.5f);
    ZQSprite& needle = player.part("img_needle2");
    ZQSprite& guide = player.part("img_guide");

    // A slow stroke and a fast one, by turns: the step that makes the stitch carries the needle no further.
    const float strokes[] = {2, 17, 2, 17};
    for (int stitch = 1; stitch <= 4; ++stitch) {
        SCOPED_TRACE(stitch);
        const float stroke = strokes[stitch - 1];
        // Strokes alternate in direction. For stitch 1 side is -1, so the needle goes from 50
        // below the middle of the guide to 90 above it; for stitch 2 it goes from 50 above to 90
        // below.
        const float side = stitch % 2 ? -1.f : 1.f;
        const Vec2 middle = HeadlessTest::centerOf(guide);
        const Vec2 near = middle + Vec2{0, 50 * side};
        const Vec2 past = middle - Vec2{0, 90 * side};
        ASSERT_TRUE(player.press(needle));
        // Moving by the difference between goal and needle centre keeps the finger's grip,
        // wherever on the needle it was pressed.
        player.moveTo(player.fingerPosition() + near - HeadlessTest::centerOf(needle));
        player.moveTo(player.fingerPosition() + past - HeadlessTest::centerOf(needle), stroke);
        player.release();
        run(0.8f);

        const Vec2 next = player.part(fmt::format("img_line{}", stitch + 1)).getBoundingBox().center();
        // The needle waits on the side where the stroke ended: next plus (12, 75) after stitch 1,
        // next minus (12, 75) after stitch 2.
        const Vec2 waiting = next + Vec2{12, 75} * -side;
        EXPECT_LT(distance(needle.getPosition(), waiting), 0.5f) << "at a stroke of " << stroke;
        // The saved position must move along as well, not just the needle itself.
        EXPECT_LT(distance(needle.getSavedPosition(), waiting), 0.5f) << "at a stroke of " << stroke;
    }
}

namespace {

// Built during static initialisation rather than by a test, it ties the player type to the page
// number and the name.
const KnownPlayer<ZebraPlayer> kKnown(kPage, "zebra");

} // namespace
