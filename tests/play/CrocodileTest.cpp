#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include "engine/math/Geometry.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kPage = 1009;
constexpr const char* kHookCloseUp = "game/json/P009_NurseCrocodile.json";
constexpr std::array kWounds = {"redwound01", "redwound02", "redwound03", "redwound04"};

Vec2 atMost(Vec2 way, float length)
{
    return way.length() > length ? way.normalized() * length : way;
}

class CrocodilePlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::isShown, Player::part, Player::partOf, Player::press,
        Player::release, Player::wait;

    void doNextThing() override
    {
        if (ZQLayerJson* closeUp = this->closeUp(kHookCloseUp))
            pullHook(*closeUp);
        else if (!isFinished("SawLine"))
            sawRope();
        else if (!isFinished("CutNet"))
            cutNet();
        else if (!isFinished("Forceps"))
            takeForceps();
        else if (ZQSprite* wound = woundLeft())
            burn(*wound);
        else
            watchTheEnd();
    }

    ZQSprite* woundLeft() const
    {
        for (const char* name : kWounds)
            if (ZQSprite& wound = part(name); isShown(wound))
                return &wound;
        return nullptr;
    }

    /// Saws until the rope parts, or for a while; the finger stays down.
    void sawThrough()
    {
        picture("start");
        ZQSprite& saw = part("handsaw");
        const Vec2 rope = part("net1_3").getWorldPosition();
        if (distance(saw.getWorldPosition(), rope) > 20) {
            if (!carry("handsaw", rope))
                return;
            // The saw sets itself across the rope.
            waitUntil([&] { return distance(saw.getWorldPosition(), rope) < 1; }, 1);
            wait(0.5f);
            picture("saw-on-rope");
        } else if (!press(saw)) {
            return;
        }
        rubUntil(
            {28, 0}, [&] { return isFinished("SawLine"); }, 1.2f);
        picture("sawing");
        rubUntil(
            {28, 0}, [&] { return isFinished("SawLine"); }, 3);
    }

    /// Takes the scissors along the cut line until the net parts, or for a while; the finger stays down.
    void cutAlongTheLine()
    {
        if (!press(part("scissor2")))
            return;
        picture("scissors");
        for (int move = 0; move < 40 && !isShown(part("net2_2")); ++move) {
            moveBy({-10, 10});
            if (move == 8)
                picture("cutting");
        }
    }

private:
    void sawRope()
    {
        sawThrough();
        release();
        wait(1.6f);
        picture("fallen");
    }

    void cutNet()
    {
        ZQSprite& scissor2 = part("scissor2");
        if (isShown(part("net2_2")))
            return waitUntil([&] { return isFinished("CutNet"); }, 2);
        if (isShown(scissor2)) {
            cutAlongTheLine();
            release();
            wait(0.4f);
            picture("net-flies");
            return;
        }
        if (carry("scissor", part("dashed").getWorldPosition()))
            waitUntil([&] { return isShown(scissor2); }, 1);
    }

    void takeForceps()
    {
        picture("before-hook");
        if (carry("forceps", part("hook_1").getWorldPosition()))
            waitUntil([&] { return closeUp(kHookCloseUp) != nullptr; }, 1);
    }

    /// Turns the forceps about its tips, clockwise, holding it along its body, until the hook is out; then takes it to
    /// the dish.
    void pullHook(ZQLayerJson& closeUp)
    {
        ZQSprite& forceps = partOf(closeUp, "forceps_3");
        ZQSprite& dish = partOf(closeUp, "dish02");
        wait(0.7f);
        picture("hook");
        if (!isShown(forceps) || !forceps.isEnabled())
            return waitUntil([&] { return !this->closeUp(kHookCloseUp); }, 3);
        const Vec2 tips = forceps.getWorldPosition();
        const float reach = forceps.getContentRectInWorld().size().width * 0.4f;
        const auto along = [&](float degrees) {
            return tips + Vec2{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * reach;
        };
        if (!isShown(dish)) {
            float degrees = forceps.getRotation() + 6;
            press(along(degrees));
            while (!isShown(dish) && degrees < 200) {
                degrees += 4;
                moveTo(along(degrees));
            }
            wait(0.3f);
            picture("hook-out");
        } else if (!press(forceps)) {
            return;
        }
        for (int move = 0; move < 60 && forceps.isEnabled(); ++move)
            moveBy(atMostOne(centerOf(dish) - forceps.getWorldPosition()));
        wait(0.5f);
        picture("hook-in-dish");
        release();
        waitUntil([&] { return !this->closeUp(kHookCloseUp); }, 3);
    }

    void burn(ZQSprite& wound)
    {
        ZQSprite& laser = part("laserLayer");
        Node& beamEnd = partOf<Node>(*page().getLayout(), "touchLayer");
        if (!press(laser))
            return;
        wait(0.15f);
        for (int round = 0; round < 12 && isShown(wound); ++round) {
            bring(beamEnd, centerOf(wound), [&] { return !isShown(wound); });
            rubUntil(
                {4, 0}, [&] { return !isShown(wound); }, 0.6f);
            picture("laser");
        }
        picture("burnt");
    }

    void watchTheEnd()
    {
        wait(0.3f);
        picture("happy");
    }

    static Vec2 atMostOne(Vec2 way) { return way.length() > Finger::kSpeed ? way.normalized() * Finger::kSpeed : way; }
};

} // namespace

TEST_F(Play, Crocodile)
{
    CrocodilePlayer player;
    playThrough(kPage, "crocodile", player);
}

TEST_F(Play, CrocodileFallsThoughAnotherToolIsTakenAsTheRopeParts)
{
    CrocodilePlayer player;
    PBase& page = begin(kPage, player);
    ZQSprite& saw = player.part("handsaw");
    const Vec2 sawHome = saw.getPosition();
    player.sawThrough();
    ASSERT_TRUE(player.isFinished("SawLine"));

    // At once the child takes the scissors and lets them go, before the scene has changed.
    player.release();
    finger.tap(centerOf(player.part("scissor")));
    run(2);
    EXPECT_TRUE(player.isShown(player.part<Node>("scene2")));
    EXPECT_EQ(page.getFinishedSteps(), 1);
    EXPECT_LT(distance(saw.getPosition(), sawHome), 0.1f);
}

TEST_F(Play, CrocodileTakesAnotherFingerOnceTheScissorsHaveCut)
{
    CrocodilePlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isShown(player.part("scissor2")); });
    player.cutAlongTheLine();
    ASSERT_TRUE(player.isShown(player.part("net2_2")));

    // The first finger stays on the scissors, which no longer listen; a second one takes the forceps to the hook.
    player.wait(2);
    ASSERT_TRUE(player.isFinished("CutNet"));
    Finger second(1);
    second.down(centerOf(player.part("forceps")));
    run(0.2f);
    second.moveTo(player.part("hook_1").getWorldPosition());
    run(1);
    EXPECT_TRUE(player.closeUp(kHookCloseUp));
    second.up();
}

TEST_F(Play, CrocodileScissorsStoppedOnTheirWayToTheLineCanBeTakenAgain)
{
    CrocodilePlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("SawLine"); });
    run(2);
    ZQSprite& scissor = player.part("scissor");
    const Vec2 line = player.part("dashed").getWorldPosition();
    finger.down(centerOf(scissor));
    run(0.15f);
    for (int step = 0; step < 60 && scissor.isEnabled(); ++step) {
        finger.moveBy(atMost(line - centerOf(scissor), Finger::kSpeed));
        run(1 / 60.f);
    }
    ASSERT_FALSE(scissor.isEnabled()) << "the scissors set off for the cut line";

    // Before they are there, the child lets go and taps the forceps, which calls the scissors back.
    finger.up();
    finger.tap(centerOf(player.part("forceps")));
    run(1);
    ASSERT_FALSE(player.isShown(player.part("scissor2")));
    EXPECT_TRUE(scissor.isEnabled());
    playUntil(player, [&] { return player.isFinished("CutNet"); });
}

TEST_F(Play, CrocodileHookForcepsTurnsUnderTheFingerOnTheScreen)
{
    CrocodilePlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.closeUp(kHookCloseUp) != nullptr; });
    ZQLayerJson& closeUp = *player.closeUp(kHookCloseUp);
    run(0.8f);
    EXPECT_NEAR(closeUp.getScale(), TO_SCALE_HEIGHT + 0.3f, 0.01f) << "the close-up is drawn larger than the page";

    ZQSprite& forceps = player.partOf(closeUp, "forceps_3");
    const float rest = forceps.getRotation();
    const Vec2 tips = forceps.getWorldPosition();
    const float reach = forceps.getContentRectInWorld().size().width * 0.4f;
    const auto around = [&](float degrees, float radius) {
        return tips + Vec2{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * radius;
    };
    // Turned from beside it, on the jaw, it stays.
    finger.down(around(rest - 60, reach));
    for (float degrees = rest - 60; degrees < rest - 20; degrees += 4)
        finger.jumpTo(around(degrees, reach)), run(1 / 60.f);
    finger.up();
    EXPECT_FLOAT_EQ(forceps.getRotation(), rest);

    // Held along its body, it turns with the finger, beyond its set-up turn by as far as the finger has gone.
    const float end = rest + 46;
    finger.down(around(rest + 6, reach));
    for (float degrees = rest + 6; degrees <= end; degrees += 4)
        finger.jumpTo(around(degrees, reach)), run(1 / 60.f);
    EXPECT_NEAR(forceps.getRotation(), end + rest, 0.5f);
    finger.up();
}

TEST_F(Play, CrocodileLooksAtTheFingerInBothScenes)
{
    CrocodilePlayer player;
    begin(kPage, player);
    const auto pupilOf = [&](std::string_view position) {
        return player.part<ZQSkeletonAnimation>(position).findBone("eye01")->x;
    };
    const auto leftOfTheCrocodile = Vec2{150, 400};
    const float atRest = pupilOf("scene1position");
    finger.down(leftOfTheCrocodile);
    finger.moveBy({-20, 0});
    run(0.2f);
    EXPECT_LT(pupilOf("scene1position"), atRest - 2);
    finger.up();

    playUntil(player, [&] { return player.isFinished("SawLine"); });
    run(2);
    const float secondAtRest = pupilOf("scene2position");
    finger.down(leftOfTheCrocodile);
    finger.moveBy({-20, 0});
    run(0.2f);
    EXPECT_LT(pupilOf("scene2position"), secondAtRest - 2);
    finger.up();
}

namespace {

const KnownPlayer<CrocodilePlayer> kKnown(kPage);

} // namespace
