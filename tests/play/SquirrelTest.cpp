#include "play/players/SquirrelPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace squirrel;

// A step that ends while its tool is still being dragged sends the tool home; it must not be picked up again after.
TEST_F(Play, SquirrelLocksASprayThatEndedItsStepInTheChildsHand)
{
    SquirrelPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.bacteriaLeft() == 1; });
    run(1);
    ZQSprite& spray = player.part("tool_sterilizing");
    const Vec2 home = spray.getPosition();
    ZQSprite& last = *player.firstOf(
        "bacteria_", 8, [](ZQSprite& each) { return each.getParent() != nullptr; }, 0);

    ASSERT_TRUE(player.carry("tool_sterilizing", "spray_tip", last.getWorldPosition()));
    player.rubUntil(
        {10, 10}, [&] { return player.bacteriaLeft() == 0; }, 3);
    ASSERT_EQ(player.bacteriaLeft(), 0);
    run(0.7f);
    // The drag step that ends the step, and the finger lifted in the same frame.
    const Vec2 lifted = finger.position() + Vec2{4, 0};
    input().fingerMoved(0, lifted);
    input().fingerUp(0, lifted);
    step();
    ASSERT_TRUE(player.isFinished("Sterilizing")) << "dragging on should end the step";
    run(1);
    ASSERT_EQ(page.getFinishedSteps(), 1);
    EXPECT_TRUE(player.part("right_sterilizing").isVisible());

    finger.drag(centerOf(spray), player.part("clamp_ear_s").getWorldPosition());
    run(0.5f);
    EXPECT_FALSE(spray.moveAble);
    EXPECT_LE(distance(spray.getPosition(), home), 10.1f) << "the idle hint bobs a tool by 10";
    EXPECT_EQ(page.getFinishedSteps(), 1);
}

// Rubbed too slowly, the cream is used up before the inflammation has gone; the child squeezes the tube again.
TEST_F(Play, SquirrelGivesTheCreamToolBackWhenTheCreamIsUsedUp)
{
    SquirrelPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.hasCream(); });
    ZQSprite& tube = player.part("tool_inflammation");
    ASSERT_FALSE(tube.moveAble) << "the tube waits while its cream is rubbed in";

    finger.down(centerOf(player.part("cream")));
    for (int stroke = 0; stroke < 12 && player.hasCream(); ++stroke) {
        finger.moveBy({stroke % 2 == 0 ? 6.f : -6.f, 0});
        run(0.35f);
    }
    finger.up();
    ASSERT_FALSE(player.hasCream());
    EXPECT_FALSE(player.isFinished("Inflammation"));
    run(0.5f);
    EXPECT_TRUE(tube.moveAble && tube.isEnabled());
    playUntil(player, [&] { return player.isFinished("Inflammation"); });
}

namespace {

const KnownPlayer<SquirrelPlayer> kKnown(kPage, "squirrel");

} // namespace
