#include "play/players/BoaPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace boa;

TEST_F(Play, BoaHasItsOwnSoundsReady)
{
    BoaPlayer player;
    begin(kPage, player);
    // Heard only when the egg breaks, so nothing but the page's preloading has asked for it yet.
    EXPECT_TRUE(Common::sound.hasChannel("P007:broken"));
}

TEST_F(Play, BoaShowsTheHammerAtEveryStrike)
{
    BoaPlayer player;
    begin(kPage, player);
    ZQSprite& hammer = player.part("hammer");
    for (const char* crack : {"e2", "e9", "e9"}) {
        player.tap(player.part(crack));
        run(0.05f);
        EXPECT_TRUE(hammer.isVisible()) << crack;
        run(0.5f);
        EXPECT_FALSE(hammer.isVisible()) << crack;
    }
}

TEST_F(Play, BoaCountsTheDryingWhenTheFingerLeavesWithTheLastDroplet)
{
    BoaPlayer player;
    PBase& page = begin(kPage, player);
    const auto wetDroplets = [&] {
        int wet = 0;
        for (int number = 1; number <= 10; ++number)
            wet += BoaPlayer::isWet(player.part(fmt::format("droplet_{}", number)));
        return wet;
    };
    ZQSprite& drier = player.part("drier");
    playUntil(player, [&] { return wetDroplets() == 1; });
    run(1);
    ASSERT_TRUE(drier.moveAble);
    const int stepsBefore = page.getFinishedSteps();
    const Node& air = *drier.getChildren().front();
    ZQSprite& last = *player.firstOf("droplet_", 10, BoaPlayer::isWet);

    // The drier dries where it stood before each step of the finger. So: near the last droplet, onto it, and then in
    // one frame a last step, which dries it, and the finger off the screen.
    constexpr int kId = 4;
    const auto apart = [&] {
        const Vec2 way = centerOf(last) - centerOf(air);
        return std::max(std::abs(way.x), std::abs(way.y));
    };
    Vec2 at = centerOf(drier);
    input().fingerDown(kId, at);
    run(0.2f);
    for (int moves = 0; moves < 200 && apart() > 66; ++moves) {
        at += (centerOf(last) - centerOf(air)).normalized() * 6;
        input().fingerMoved(kId, at);
        step();
    }
    ASSERT_LE(apart(), 66) << "the drier did not follow";
    at += centerOf(last) - centerOf(air);
    input().fingerMoved(kId, at);
    step();
    ASSERT_TRUE(BoaPlayer::isWet(last));
    input().fingerMoved(kId, at + Vec2{1, 0});
    input().fingerUp(kId, at + Vec2{1, 0});
    step();
    ASSERT_FALSE(BoaPlayer::isWet(last));
    run(1);

    EXPECT_TRUE(player.isFinished("DropWater"));
    EXPECT_EQ(page.getFinishedSteps(), stepsBefore + 1);
    EXPECT_TRUE(player.part("right3").isVisible());
    EXPECT_EQ(drier.getPosition(), drier.getSavedPosition());
    EXPECT_FALSE(drier.moveAble) << "a finished tool is locked";
}

// Revealed, the droplets ride the boa as it moves; none of them goes under the tray, where the drier cannot be seen
// to dry it.
TEST_F(Play, BoaDropletsStayInSightAboveTheTray)
{
    BoaPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("OpacityLiquid"); });
    const Rect tray = player.part("bottombar").getContentRectInWorld();
    for (int frame = 0; frame < 150; ++frame) {
        run(1 / 30.f);
        for (int number = 1; number <= 10; ++number) {
            ZQSprite& droplet = player.part(fmt::format("droplet_{}", number));
            if (BoaPlayer::isWet(droplet)) {
                ASSERT_LT(tray.top(), droplet.getContentRectInWorld().y) << "droplet " << number;
            }
        }
    }
}

TEST_F(Play, BoaGivesTheOtherToolsBackWhenTheLaidSyringeReturns)
{
    BoaPlayer player;
    PBase& page = begin(kPage, player);
    ZQSprite& nozzle = player.part("nozzle");
    playUntil(player, [&] { return !player.isShown(player.part("egg")) && page.isEnabled() && nozzle.moveAble; });
    run(1.5f);

    // Laid on the boa, the syringe turns into the injector and the other tools take no touches meanwhile.
    player.inject();
    ASSERT_TRUE(player.isShown(*player.injector()));
    EXPECT_FALSE(nozzle.isEnabled());

    // The finger lets go before the plunger is pushed: the syringe goes home, and with it the others are back.
    player.release();
    run(1);
    EXPECT_TRUE(nozzle.isEnabled());
    EXPECT_TRUE(player.part("tweezers").isEnabled());
    EXPECT_TRUE(player.isShown(*player.injector()));
    EXPECT_FALSE(player.isFinished("InjectorLiquid"));
}

TEST_F(Play, BoaStartsEveryVisitWithAWholeEgg)
{
    BoaPlayer player;
    const auto shownCracks = [&] {
        int shown = 0;
        for (int number = 1; number <= kCracks; ++number)
            shown += player.part(fmt::format("e{}", number)).getOpacity() > 0;
        return shown;
    };
    // Each tap shows one more crack, whichever is tapped: the first visit ends two taps short of breaking the egg.
    for (const int taps : {kCracks - 2, 3}) {
        begin(kPage, player);
        EXPECT_EQ(shownCracks(), 0);
        for (int tap = 0; tap < taps; ++tap) {
            player.tap(player.part(tap % 2 ? "e1" : "e7"));
            run(0.3f);
        }
        EXPECT_EQ(shownCracks(), taps);
        EXPECT_TRUE(player.part("egg").isVisible()) << "after " << taps << " taps";
    }
}

const KnownPlayer<BoaPlayer> kKnown(kPage, "boa");
