#include "framework/touch/ZQLayer.h"
#include "play/players/CrocodilePlayer.h"
#include "play/runner/Players.h"

#include <fmt/format.h>

using namespace engine;
using namespace crocodile;

namespace {

/// What of the node the child can see: its box, cut by each layer above it that clips, as a layout's panel does, to
/// its own box.
Rect seenOf(const Node& node)
{
    Rect seen = node.getParent()->nodeToWorld().applyToBox(node.getBoundingBox());
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (const auto* layer = dynamic_cast<const ZQLayer*>(above); layer && layer->isClipAreaEnabled())
            seen = seen.overlap(layer->nodeToWorld().applyToBox(Rect::from({}, layer->getContentSize())));
    return seen;
}

bool isWithin(const Rect& inner, const Rect& outer)
{
    constexpr float kSlack = 0.5f;
    return inner.width <= 0 || inner.height <= 0 ||
           (inner.x >= outer.x - kSlack && inner.right() <= outer.right() + kSlack && inner.y >= outer.y - kSlack &&
            inner.top() <= outer.top() + kSlack);
}

} // namespace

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

// Another tool taken first calls the saw: it is put back in its place unheard, and bobs there.
TEST_F(Play, CrocodileSawBobsInItsPlaceWhenAnotherToolIsTakenFirst)
{
    CrocodilePlayer player;
    begin(kPage, player);
    ZQSprite& saw = player.part("handsaw");
    const Vec2 home = saw.getPosition();
    saw.setPosition(home + Vec2{-40, 60});
    finger.down(centerOf(player.part("scissor")));
    float lowest = saw.getPosition().y;
    float highest = lowest;
    bool isHeard = false;
    for (int step = 0; step < 40; ++step) {
        run(1 / 60.f);
        lowest = std::min(lowest, saw.getPosition().y);
        highest = std::max(highest, saw.getPosition().y);
        isHeard = isHeard || isSounding("general:sfx_04");
        EXPECT_FLOAT_EQ(saw.getPosition().x, home.x);
    }
    EXPECT_FALSE(isHeard) << "no tool has landed";
    EXPECT_NEAR(lowest, home.y, 0.01f);
    EXPECT_NEAR(highest, home.y + 30, 1);
    finger.up();
    run(0.5f);
    EXPECT_LT(distance(saw.getPosition(), home), 0.1f);
}

// While their skeleton cuts the net in their stead, the scissors stay hidden, whatever other tool the child takes.
TEST_F(Play, CrocodileScissorsStayHiddenWhileTheirSkeletonCuts)
{
    CrocodilePlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isShown(player.part("scissor2")); });
    player.release();
    ZQSprite& scissor = player.part("scissor");
    for (const char* other : {"forceps", "laserLayer"}) {
        finger.down(centerOf(player.part(other)));
        run(0.3f);
        EXPECT_FALSE(player.isShown(scissor)) << other << " taken";
        finger.up();
        run(0.3f);
        EXPECT_FALSE(player.isShown(scissor)) << other << " let go";
    }
    playUntil(player, [&] { return player.isFinished("CutNet"); });
    run(0.5f);
    EXPECT_TRUE(player.isShown(scissor));
    EXPECT_LT(distance(scissor.getPosition(), scissor.getSavedPosition()), 0.1f);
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
        finger.moveBy(Player::atMost(line - centerOf(scissor), Finger::kSpeed));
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

TEST_F(Play, CrocodileHookCloseUpKeepsItsToolsInItsFrameAndShowsTheTurn)
{
    CrocodilePlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.closeUp(kHookCloseUp) != nullptr; });
    ZQLayerJson& closeUp = *player.closeUp(kHookCloseUp);
    run(0.8f);
    ZQSprite& forceps = player.partOf(closeUp, "forceps_3");
    ZQSprite& dish = player.partOf(closeUp, "dish02");
    ZQSprite& turn = player.partOf(closeUp, "turnArrow");
    const Rect frame = player.partOf(closeUp, "frame").getContentRectInWorld();
    const Rect screen = Rect::from(director().getVisibleOrigin(), director().getVisibleSize());
    ASSERT_TRUE(isWithin(frame, screen));
    EXPECT_TRUE(player.isShown(turn)) << "nothing shows that the forceps must be turned";

    // From now until the close-up has gone, at every step, nothing of the forceps, its hook or the dish is seen
    // beyond the frame.
    std::string escaped;
    setAfterStep([&] {
        if (!escaped.empty() || !player.closeUp(kHookCloseUp))
            return;
        for (const auto& [name, part] : {std::pair{"the forceps", &forceps}, std::pair{"the dish", &dish}})
            if (player.isShown(*part) && !isWithin(seenOf(*part), frame))
                escaped = fmt::format("{}, the forceps turned to {:.0f}, the hook {}", name, forceps.getRotation(),
                                      player.isShown(dish) ? "out" : "in");
    });
    // The watch holds this test's locals, so it goes however the test ends.
    const struct StopWatching {
        ~StopWatching() { setAfterStep(nullptr); }
    } stopWatching;

    // The child turns the forceps by its handles, about its tips, as far as it goes.
    const Vec2 tips = forceps.getWorldPosition();
    const float reach = forceps.getContentRectInWorld().size().width * 0.5f;
    const auto along = [&](float degrees) {
        return tips + Vec2{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * reach;
    };
    float degrees = forceps.getRotation();
    finger.down(along(degrees));
    while (!player.isShown(dish) && degrees < 200)
        finger.moveTo(along(degrees += 4));
    ASSERT_TRUE(player.isShown(dish)) << "the hook did not come out";
    EXPECT_FALSE(player.isShown(turn)) << "the turn is still shown once the hook is out";

    // Then it drags the forceps away to the corners of the screen before it finds the dish.
    for (const Vec2 corner : {screen.origin(), Vec2{screen.x, screen.top()}, Vec2{screen.right(), screen.y}})
        finger.moveTo(corner), run(0.1f);
    finger.up();
    ASSERT_EQ(escaped, "");
    // At last into the dish, which takes the hook away and closes the close-up.
    playUntil(player, [&] { return player.isFinished("Forceps"); });
    EXPECT_EQ(escaped, "");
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

const KnownPlayer<CrocodilePlayer> kKnown(kPage, "crocodile");

} // namespace
