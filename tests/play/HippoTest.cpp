/*
 * Plays the hippo's page with a scripted HippoPlayer and breaks in at awkward moments: tools let
 * go too early, caught in flight, taken out of turn or dropped off the screen. Most tests first
 * play until the tray is in, since the tools are taken from there. A tool counts as home when its
 * position matches its saved position, and that comparison runs through the whole set. How much
 * time is run between two touches is part of each case, because it decides whether a tool is still
 * flying or has landed.
 */
#include "play/players/HippoPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace hippo;

namespace {

// Looks at direct children only, so a particle system deeper in the tree is not counted. The cast
// gives null for other nodes, which count_if takes as false.
int countParticleSystems(const Node& parent)
{
    return static_cast<int>(std::ranges::count_if(
        parent.getChildren(), [](const Node* child) { return dynamic_cast<const ParticleSystem*>(child); }));
}

} // namespace

TEST_F(Play, HippoKeepsTheMudAfterAQuickTapOnTheElephant)
{
    HippoPlayer player;
    begin(kPage, player);
    // The skeleton is told from others in the scene by its "water" bone. The tap below goes to the
    // page part, while the animation is read from this skeleton.
    const auto& elephant = *findBelow<ZQSkeletonAnimation>(
        scene(), [](ZQSkeletonAnimation& each) { return each.findBone("water") != nullptr; });

    finger.tap(centerOf(player.part("elephant")));
    EXPECT_EQ(elephant.getAnimationName(), "aniWater01");
    run(2);
    EXPECT_EQ(elephant.getAnimationName(), "aniIdle");
    // Full opacity and unchanged scale together show that the short spell of water washed nothing
    // away, not even in part.
    EXPECT_EQ(player.part("mud").getOpacity(), 255);
    EXPECT_EQ(player.part("mud").getScale(), 1);
    EXPECT_FALSE(player.isTrayIn());
}

TEST_F(Play, HippoDrainsABlisterOnlyWhenThePlungerIsPulledAllTheWay)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    player.dockSyringe(player.part("bladder01"));
    player.release();
    // Asked after the release: the syringe has to stay docked without the finger, or there is no
    // plunger to pull.
    ASSERT_TRUE(player.dockedBladder());
    ZQSprite& blister = *player.dockedBladder();

    ZQSprite& plunger = player.part("injector_2");
    finger.down(centerOf(plunger));
    // The wrong way first: the plunger must not leave its saved position and the blister must keep
    // its size.
    finger.moveBy({-20, 0});
    EXPECT_EQ(plunger.getPosition(), plunger.getSavedPosition());
    EXPECT_FLOAT_EQ(blister.getScale(), 1);
    // The finger is now 15 to the right of where it went down (-20 + 35), and the blister is about
    // half its size but still there.
    finger.moveBy({35, 0});
    EXPECT_NEAR(blister.getScale(), 0.5f, 0.05f);
    EXPECT_TRUE(blister.isVisible());
    // Another 25 brings the finger to 40 right of its start, which is far enough to empty the
    // blister and put the docked syringe away.
    finger.moveBy({25, 0});
    finger.up();
    run(0.2f);
    EXPECT_FALSE(blister.isVisible());
    EXPECT_FALSE(player.isShown(player.part<Node>("syringe")));
}

TEST_F(Play, HippoSendsTheChildToTheSyringeWhenTheLaserComesFirst)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    auto& syringe = player.part("injectorLayer");
    auto& laser = player.part("laserLayer");

    finger.down(centerOf(player.part("laser")));
    // The laser stays held while the syringe rises more than 20 above its saved place, which
    // points the child to the tool that comes first.
    EXPECT_TRUE(runUntil([&] { return syringe.getPosition().y > syringe.getSavedPosition().y + 20; }, 1));
    finger.moveBy({-60, 60});
    run(0.5f);
    // Exact equality: the laser has not followed the finger at all, although it was moved by 60
    // both ways.
    EXPECT_EQ(laser.getPosition(), laser.getSavedPosition());
    finger.up();
    run(0.5f);
    EXPECT_EQ(syringe.getPosition(), syringe.getSavedPosition());
    EXPECT_TRUE(player.isShown(player.part("redwound01")));
}

// Letting go of the laser while the syringe flies home from a drained blister used to strand it, locked for good.
TEST_F(Play, HippoSyringeIsReadyAgainWhenTheLaserCutsItsWayHomeShort)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    player.dockSyringe(player.part("bladder01"));
    player.pullPlunger();
    player.release();
    // The tool itself is visible again, so the syringe has left the blister; no time has run since
    // the release, so its flight is only beginning.
    ASSERT_TRUE(player.part("injector").isVisible());

    // Tapped without running any time first, so that the laser is let go while the syringe is
    // still under way.
    finger.tap(centerOf(player.part("laser")));
    run(1);
    // Docking once more is the real proof, since a locked syringe could not be carried there. The
    // first blister has been drained, so the next one still shown is taken.
    player.dockSyringe(*player.firstShown("bladder0", kBladders));
    EXPECT_TRUE(player.isShown(player.part<Node>("syringe")));
}

// The syringe's way home used to end by unlocking it even under the bug's close-up.
TEST_F(Play, HippoSyringeStaysLockedUnderTheCloseUp)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    player.dockSyringe(player.part("bladder01"));
    player.pullPlunger();
    player.release();

    finger.down(centerOf(player.part("battery")));
    finger.moveTo(centerOf(player.part("parasite")), 60);
    finger.up();
    ASSERT_TRUE(player.isShown(player.part("s01")));
    // Long enough for the syringe's flight to end while the close-up is open, which is the moment
    // that could unlock it.
    run(1);
    const ZQSprite& syringe = player.part("injectorLayer");
    // Read after the flight, so any change found below comes from the drag and not from the
    // syringe still moving.
    const Vec2 home = syringe.getPosition();
    finger.down(centerOf(player.part("injector")));
    finger.moveBy({0, -80});
    finger.up();
    EXPECT_EQ(syringe.getPosition(), home);

    // Four rounds at most, so bugs that survive make the checks below fail rather than keep the
    // loop going.
    for (int round = 0; round < 4 && player.isShown(player.part("s01")); ++round)
        player.zapBugs();
    run(2.5f);
    EXPECT_FALSE(player.isShown(player.part("s01")));
    EXPECT_TRUE(player.isFinished("batteryLayer"));
    EXPECT_TRUE(syringe.moveAble);
}

TEST_F(Play, HippoLeavesNoSmokeBehindTheLaser)
{
    HippoPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("laserLayer"); });
    run(3);
    // Only the page's direct children are counted, after three seconds in which the last smoke can
    // fade.
    EXPECT_EQ(countParticleSystems(page), 0);
}

// The laser used to fly home from its last sore without a sound, and the page let the child take another tool
// meanwhile.
TEST_F(Play, HippoLaserLandsWithTheTraySoundAndThePageWaitsForIt)
{
    HippoPlayer player;
    PBase& page = begin(kPage, player);
    // Stops with exactly one sore left and bare, so that the next burn is the last one and
    // finishes the laser. The names run from redwound01, hence the count from 1.
    playUntil(player, [&] {
        int sores = 0;
        for (int number = 1; number <= kBladders; ++number)
            sores += player.isShown(player.part(fmt::format("redwound0{}", number))) ? 1 : 0;
        return sores == 1 && player.bareWound();
    });
    ZQSprite& laser = player.part("laserLayer");
    run(0.5f);
    player.burn(*player.bareWound());
    ASSERT_TRUE(player.isFinished("laserLayer"));
    // No time has run since the burn, so the laser is still away from its dish.
    EXPECT_FALSE(page.isEnabled()) << "the page is still while the laser flies";
    EXPECT_FALSE(isSounding("general:sfx_04"));
    // The wait ends at the first step in which the sound is heard, so the two checks after it show
    // that landing, sound and unlocking fall together.
    ASSERT_TRUE(runUntil([&] { return isSounding("general:sfx_04"); }, 0.5f)) << "the tray sounds as it lands";
    EXPECT_LT(distance(laser.getPosition(), laser.getSavedPosition()), 0.5f);
    EXPECT_TRUE(page.isEnabled());
}

// Dropped at the edge of the screen, the second battery used to stay out of reach, and the bugs with it.
TEST_F(Play, HippoSecondBatteryComesBackWhenLetGoOffTheScreen)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    finger.down(centerOf(player.part("battery")));
    finger.moveTo(centerOf(player.part("parasite")), 60);
    finger.up();
    run(1.2f);

    ZQSprite& battery = player.part("battery2");
    finger.down(centerOf(battery));
    // Puts the finger 20 below the bottom edge wherever the battery lies: from a centre at y 100
    // the move is -120 and ends at -20.
    finger.moveBy({0, -centerOf(battery).y - 20});
    finger.up();
    run(0.6f);
    const Rect screen{0, 0, 1363, 768};
    const Rect rect = battery.getContentRectInWorld();
    // Two opposite corners inside the screen mean that the whole battery is inside.
    EXPECT_TRUE(screen.contains(rect.origin()) && screen.contains(rect.origin() + Vec2{rect.width, rect.height}));

    for (int round = 0; round < 4 && player.isShown(player.part("s01")); ++round)
        player.zapBugs();
    EXPECT_TRUE(runUntil([&] { return player.isFinished("batteryLayer"); }, 3));
}

// Caught again on its way home, a tool used to end its second flight beside its dish.
TEST_F(Play, HippoToolCaughtOnItsWayHomeStillLandsOnItsDish)
{
    HippoPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isTrayIn(); });
    auto& tube = player.part("unguentLayer");
    const Vec2 grip = centerOf(player.part("unguent"));

    finger.down(grip);
    finger.moveBy({0, -150}, 30);
    finger.up();
    // Short enough to catch the tube still in flight. Its centre is read anew for the second grab,
    // because the first grip no longer lies on it.
    run(0.08f);
    finger.down(centerOf(player.part("unguent")));
    finger.moveBy({0, -40}, 30);
    finger.up();
    run(1);
    // Compared with the saved place, not with where the second grab began, as that point lay
    // somewhere along the way.
    EXPECT_LT(distance(tube.getPosition(), tube.getSavedPosition()), 0.5f);
}

namespace {

// Ties the page to its player by name at static initialisation.
const KnownPlayer<HippoPlayer> kKnown(kPage, "hippo");

} // namespace
