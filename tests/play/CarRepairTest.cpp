/*
 * Plays the car repair page by touch and checks how it ends and how its tools respond. A test
 * opens the page with the fixture's scripted player before touching anything. Some tests let that
 * player work up to a chosen point and then take over with the finger; others use the finger from
 * the start.
 */
#include "play/players/CarPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace car;

namespace {

class PlayCar : public Play {
protected:
    PBase& start() { return begin(Car::kPage, player); }

    // Needs a page still unfinished. A tool may be in hand when the end dialog appears, so it is
    // let go only afterwards, and a second later no pump or spark sound may linger.
    void expectToLoseAndGetHome(PBase& page)
    {
        ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 105));
        EXPECT_FALSE(page.isMiniGameCompleted());
        player.release();
        run(1);
        EXPECT_FALSE(isSounding("P013:addair") || isSounding("P013:spark"));
        saveScreen("car-time-over");
        tapOk();
        hub.waitUntilHome();
    }

    CarPlayer player;
};

} // namespace

TEST_F(PlayCar, GivesThreeMedalsAtAChildsPace)
{
    start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}

TEST_F(PlayCar, RunsOutOfTimeWithAToolInHand)
{
    PBase& page = start();
    run(96);
    ASSERT_TRUE(player.holdPumpTo(player.part("wheel2")));
    ASSERT_TRUE(isSounding("P013:addair"));
    expectToLoseAndGetHome(page);
}

TEST_F(PlayCar, RunsOutOfTimeWithTheWiringOpen)
{
    PBase& page = start();
    playUntil(player, [&] { return player.closeUp(kWiring) != nullptr; });
    expectToLoseAndGetHome(page);
}

TEST_F(PlayCar, TheBackKeyOnTheEndDialogDoesWhatItsOkDoes)
{
    start();
    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 105));
    run(0.5f);
    const auto* dialog = dynamic_cast<const VDModalDialog*>(endDialog()->getParent());
    ASSERT_TRUE(dialog && dialog->isShowing());
    pressBackKey();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(isSounding("general:button_1"));
    hub.waitUntilHome();
}

TEST_F(PlayCar, StopsTheShowerAfterTwoShortPresses)
{
    start();
    for (int press = 0; press < 2; ++press) {
        finger.tap(centerOf(player.part("elephant")));
        run(0.2f);
    }
    // The shower must still come on, fall silent within the next two seconds and leave the mud at
    // full opacity: short presses wash nothing away.
    EXPECT_TRUE(runUntil([] { return isSounding(kShower); }, 1));
    run(2);
    EXPECT_FALSE(isSounding(kShower));
    EXPECT_EQ(player.part("mud").getOpacity(), 255);
}

TEST_F(PlayCar, RefuelsInOneLoopWhenTheGunSlipsOut)
{
    start();
    ASSERT_TRUE(player.holdGunToFiller());
    // The jumps cancel out: the finger stands at +40, +41, +1 and finally 0, back where it
    // started, so the refuelling sound must go on.
    for (const float way : {40.f, 1.f, -40.f, -1.f})
        finger.jumpTo(finger.position() + Vec2{way, 0});
    run(1);
    ASSERT_TRUE(isSounding("P013:refuel"));
    finger.moveBy({60, 0});
    run(0.5f);
    EXPECT_FALSE(isSounding("P013:refuel"));
}

TEST_F(PlayCar, BurstsATyreThatCanBePumpedAgain)
{
    PBase& page = start();
    ZQSprite& wheel = player.part("wheel2");
    ASSERT_TRUE(player.holdPumpTo(wheel));
    // The pump stays on the wheel throughout: it first fills the tyre, then bursts it. Finishing
    // the page afterwards shows that the burst is no dead end.
    EXPECT_TRUE(runUntil([&] { return !CarPlayer::isFlat(wheel); }, 5));
    EXPECT_TRUE(runUntil([&] { return CarPlayer::isFlat(wheel); }, 5));
    player.release();
    playUntil(player, [&] { return page.isMiniGameCompleted(); });
}

// Let go off its mate, a wire end slides home; taken again on its way, it stays in the finger.
TEST_F(PlayCar, SendsALooseWireEndHomeUnlessItIsTakenOnItsWay)
{
    start();
    playUntil(player, [&] { return player.closeUp(kWiring) != nullptr; });
    player.release();
    run(1);
    ZQSprite& end = *player.closeUp(kWiring)->find<ZQSprite>("left1");
    const Vec2 home = end.getPosition();
    finger.drag(centerOf(end), centerOf(end) + Vec2{0, -120});
    run(0.15f);
    ASSERT_GT(distance(end.getPosition(), home), 20) << "it is on its way";

    finger.down(centerOf(end));
    // Half a second is enough for a loose end to get home, as the last check shows, so being over
    // 20 away means the touch stopped it.
    run(0.5f);
    EXPECT_GT(distance(end.getPosition(), home), 20);
    const Vec2 taken = end.getPosition();
    finger.moveBy({-60, 0});
    EXPECT_NEAR(end.getPosition().x, taken.x - 60, 2) << "it follows the finger again";
    finger.up();
    run(0.5f);
    EXPECT_EQ(end.getPosition(), home);
    EXPECT_TRUE(end.moveAble);
}

namespace {

const KnownPlayer<CarPlayer> kKnown(Car::kPage, "car");

} // namespace
