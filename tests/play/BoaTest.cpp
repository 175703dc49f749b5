#include "play/runner/Play.h"

#include "engine/input/Input.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPage = 1007;
constexpr int kCracks = 15;
constexpr const char* kInjectorPicture = "game/P007/injector_2.png";

class BoaPlayer : public Player {
public:
    using Player::bring, Player::firstOf, Player::isFinished, Player::isShown, Player::part, Player::press,
        Player::release, Player::tap;

    void doNextThing() override
    {
        if (isShown(part("egg")))
            crackEgg();
        else if (part("bottombar").numberOfRunningActions() > 0 || !page().isEnabled())
            wait(0.3f);
        else if (isShown(*injector()))
            inject(); // The other tools wait until the injection is done.
        else if (ZQSprite* piece = firstOf("egg_", 7, isOnTheBoa))
            pickOff(*piece);
        else if (ZQSprite* patch = firstOf("liquid_", 4, isSlimy))
            wash(*patch);
        else if (ZQSprite* droplet = firstOf("droplet_", 10, isWet))
            dry(*droplet);
        else if (!isFinished("InjectorLiquid"))
            inject();
        else
            watchTheEnd();
    }

    ZQSprite* injector() const
    {
        return findBelow<ZQSprite>(*page().getLayout(),
                                   [](ZQSprite& each) { return each.getSpriteFileName() == kInjectorPicture; });
    }

    static bool isOnTheBoa(ZQSprite& piece) { return isShown(piece); }
    static bool isSlimy(ZQSprite& patch) { return patch.getOpacity() > 4; }
    /// A dried droplet is turned as it flies off.
    static bool isWet(ZQSprite& droplet) { return droplet.getRotation() == 0; }

    /// The finger stays down.
    bool takeUp(std::string_view name)
    {
        ZQSprite& tool = part(name);
        if (!tool.moveAble || !press(tool))
            return false;
        wait(0.15f);
        return true;
    }

private:
    /// A crack that does not show yet, or any other: each tap shows one more.
    void crackEgg()
    {
        picture("egg");
        ZQSprite* crack = firstOf("e", kCracks, [](ZQSprite& each) { return each.getOpacity() == 0; });
        tap(crack ? *crack : part("e8"));
        wait(0.1f);
        picture("strike");
        wait(0.15f);
        picture("cracking");
        if (!crack || !isShown(part("egg"))) {
            wait(1.3f);
            picture("breaking");
            wait(1);
            picture("broken");
        }
    }

    void pickOff(ZQSprite& piece)
    {
        ZQSprite& tweezers = part("tweezers");
        // The top left corner of the tweezers picks. On the way they may pick up another piece: that one goes to the
        // dish then.
        const Vec2 toTip = Vec2{tweezers.getContentSize().width, -tweezers.getContentSize().height} / 2;
        const auto isHolding = [&] { return !isShown(tweezers); };
        if (!tweezers.moveAble || !carry("tweezers", centerOf(piece) + toTip))
            return;
        // A picture let go of elsewhere stays, transparent.
        ZQSprite* holding = firstOf("jzin", 7, [](ZQSprite& each) { return isShown(each) && each.getOpacity() > 0; });
        if (!isHolding() || !holding)
            return;
        wait(0.3f);
        picture("picked");
        bring(*holding, centerOf(part("dish")), [this] { return isShown(part("eggpieceindish")); });
        wait(0.2f);
        picture("in-the-dish");
    }

    void wash(ZQSprite& patch)
    {
        if (!takeUp("nozzle"))
            return;
        Node& spray = *part("nozzle").getChildren().front();
        bring(spray, centerOf(patch), [&] { return !isSlimy(patch); });
        picture("washing");
        rubUntil({16, 0}, [&] { return !isSlimy(patch); });
        picture("washed");
    }

    void dry(ZQSprite& droplet)
    {
        if (!takeUp("drier"))
            return;
        Node& air = *part("drier").getChildren().front();
        bring(air, centerOf(droplet), [&] { return !isWet(droplet); });
        wait(0.2f);
        picture("drying");
    }

public:
    /// Lays the syringe on the boa, or pushes the plunger of the injector lying there; the finger stays down.
    void inject()
    {
        ZQSprite* lying = injector();
        if (!lying || !isShown(*lying)) {
            // The syringe turns into the injector once its corner lies on the boa.
            ZQSprite& syringe = part("syringe1");
            if (!syringe.moveAble ||
                !carry("syringe1", centerOf(part("snakeRect")) + syringe.getContentSize().center()))
                return;
            wait(0.2f);
            picture("injector");
            return;
        }
        ZQSprite& plunger = *lying->getChildByTag<ZQSprite>(2);
        if (!press(plunger))
            return;
        wait(0.15f);
        // Down the barrel, slowly: each step of the finger pushes the plunger one notch.
        const Vec2 down = Vec2{-0.82f, -0.57f} * 180;
        moveTo(fingerPosition() + down, 1.2f);
        picture("injected");
    }

private:
    void watchTheEnd()
    {
        wait(0.4f);
        picture("happy");
    }
};

} // namespace

TEST_F(Play, Boa)
{
    BoaPlayer player;
    playThrough(kPage, "boa", player);
}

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
