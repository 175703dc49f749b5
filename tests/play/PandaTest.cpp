/*
 * Plays the panda game by touch and checks that awkward input leaves the page in order: a tool
 * tried out of turn, a strip touched in flight, a wound tapped too early, the back key. A test
 * begins the page, lets the scripted player act until some condition holds, and then often takes
 * over with its own touches. What it will compare later, such as homes, the wound or the step
 * count, has to be read before those touches.
 */
#include "play/players/PandaPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace panda;

namespace {

// Looks only at the page's direct children and leaves out hidden dialogs, so a close-up that was
// closed but is still attached does not count.
int countShownDialogs(const Node& page)
{
    return static_cast<int>(std::ranges::count_if(
        page.getChildren(), [](Node* child) { return dynamic_cast<VDModalDialog*>(child) && child->isVisible(); }));
}

} // namespace

TEST_F(Play, PandaAsksForTheScrewdriverFirst)
{
    PandaPlayer player;
    begin(kPage, player);
    const Vec2 sawHome = player.part("saw").getPosition();
    const Vec2 screwdriverHome = player.part("screwdriver").getPosition();

    // The finger stays down until the release below, so the saw is expected home while it is still
    // held. The screwdriver has to rise by more than 20, which the idle hint's bob of 10 cannot
    // reach.
    player.carry("saw", centerOf(player.part("fetter_1")));
    EXPECT_EQ(player.part("saw").getPosition(), sawHome);
    EXPECT_TRUE(runUntil([&] { return player.part("screwdriver").getPosition().y > screwdriverHome.y + 20; }, 1));

    player.release();
    run(1);
    EXPECT_LT(distance(player.part("screwdriver").getPosition(), screwdriverHome), 0.1f);
}

TEST_F(Play, PandaOpensOneCloseUpForAFlyingStrip)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("OpenLock"); });
    run(2);
    ZQSprite& strip = player.part("strip");
    const Vec2 stripHome = strip.getPosition();
    // Kept as a pointer so that, after the close-up is closed, the test can tell that this very
    // wound is still the bare one.
    ZQSprite* wound = player.bareWound();

    // While it flies, the child drags it again, and then takes the saw to the chain.
    finger.down(centerOf(strip));
    run(0.2f);
    finger.jumpTo(centerOf(*wound));
    finger.moveBy({2, 0});
    finger.up();
    // The strip's centre is read afresh for each touch, because the strip may be anywhere between
    // the wound and its home by now.
    finger.drag(centerOf(strip), centerOf(strip) + Vec2{30, 0});
    finger.drag(centerOf(player.part("saw")), centerOf(player.part("fetter_1")), 30);
    run(2);
    EXPECT_EQ(countShownDialogs(page), 1);
    // Must stop the test on failure, as the close-up is dereferenced next.
    ASSERT_TRUE(player.closeUp(kPlasters));

    player.tap(player.partOf(*player.closeUp(kPlasters), "close"));
    run(1);
    EXPECT_EQ(countShownDialogs(page), 0);
    EXPECT_EQ(player.bareWound(), wound);
    EXPECT_LE(distance(strip.getPosition(), stripHome), 10.1f) << "the idle hint bobs a tool by 10";
    playUntil(player, [&] { return player.isFinished("CutNurse"); });
}

TEST_F(Play, PandaCountsAStepWhoseToolIsSentHomeAtOnce)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("CutNurse"); });
    run(0.4f);
    ASSERT_EQ(page.getFinishedSteps(), 2);
    player.tap(player.part("strip"));
    // Proves that the tap caught the case in question. If the strip were not flying home, the
    // count going from 2 to 3 would say nothing about a tool sent home at once.
    ASSERT_TRUE(page.isFlyingHome(&player.part("strip"))) << "the strip should be on its way home";
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), 3);
    EXPECT_TRUE(isTicked(player.part("strip")));

    // The player lets go of the hanky with the stroke that clears the last blot.
    playUntil(player, [&] { return player.isFinished("CleaningBlot"); });
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), 4);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(player.part(fmt::format("blot0{}", number)).getOpacity(), 0) << "a stain stays of blot " << number;
}

TEST_F(Play, PandaKeepsAPlasterOnUntilTheWoundHasHealed)
{
    PandaPlayer player;
    begin(kPage, player);
    ZQSprite& wound = *player.bareWound();
    // Running actions on the wound's picture mark the start of the healing. The first tap comes
    // about 1 second later and must leave the wound visible; the second comes at about 3 seconds
    // and must take it away.
    playUntil(player, [&] { return wound.getChildByTag(kWoundPictureTag)->numberOfRunningActions() > 0; });
    run(1);
    player.tap(wound);
    run(1);
    EXPECT_TRUE(wound.isVisible());
    run(1);
    player.tap(wound);
    run(1);
    EXPECT_FALSE(wound.isVisible());
}

// The back key closes the plaster close-up as its close button does, and never costs the child a finished step; only
// with nothing open does it leave the game.
TEST_F(Play, PandaBackKeyClosesThePlastersFirst)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.closeUp(kPlasters) != nullptr; });
    // Compared with itself after the key press rather than with a fixed number, since only a
    // minimum of two steps is known here.
    const int finished = page.getFinishedSteps();
    EXPECT_GE(finished, 2);
    run(1);
    pressBackKey();
    run(1);
    EXPECT_EQ(running(), &page);
    EXPECT_EQ(countShownDialogs(page), 0);
    EXPECT_EQ(page.getFinishedSteps(), finished);
    EXPECT_TRUE(player.bareWound()) << "the wound waits for a plaster, as after the close button";

    pressBackKey();
    waitFor<Middle>();
}

namespace {

const KnownPlayer<PandaPlayer> kKnown(kPage, "panda");

} // namespace
