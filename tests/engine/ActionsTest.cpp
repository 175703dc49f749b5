/*
 * Runs actions on a node, advances the stage by steps of a sixtieth of a second, and compares the
 * node's state and the recorded events with values worked out by hand. Marks placed between other
 * actions show when, and how often, a sequence gets to a point. The last test samples the easing
 * curves directly, without a stage.
 */
#include "engine/actions/Actions.h"
#include "engine/Stage.h"

using namespace engine;

namespace {

class ActionsTest : public Stage {
protected:
    // The cast picks the form of call() without arguments, as call() also takes functions that
    // receive the node.
    ActionRef mark(const char* event) { return call(std::function<void()>(note(event))); }

    // The reference keeps the node alive for the checks after removeSelf() has taken it out of the
    // scene.
    Ref<Node> node = add();
};

TEST_F(ActionsTest, NothingHappensBeforeTheNextStepAndNoTimeMeansAtOnce)
{
    node->runAction(sequence(hide(), moveTo(0, {5, 5}), delay(-1), mark("done")));
    // An endless repeat of nothing must not hang the step, and one of an instant action runs once
    // a step, hence two passes.
    node->runAction(forever(sequence(std::vector<ActionRef>{})));
    node->runAction(forever(mark("pass")));
    EXPECT_TRUE(node->isVisible());

    step(2);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
    EXPECT_EQ(events, (Events{"done", "pass", "pass"}));
    EXPECT_EQ(node->numberOfRunningActions(), 2);
}

TEST_F(ActionsTest, MovesAddUpWithEachOtherAndWithWrites)
{
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 10}, 50, 1));
    node->runAction(bezierBy(1, {{}, {}, {8, 0}}));
    step(30);
    // Halfway, the move gives x 50 and the Bezier curve 8 * 0.5^3 = 1; the jump gives y 5 of its
    // 10 plus its full height of 50.
    EXPECT_LT(distance(node->getPosition(), {51, 55}), 0.01f);
    node->setPosition(node->getPosition() + Vec2{0, 1000});
    step(30);
    EXPECT_LT(distance(node->getPosition(), {108, 1010}), 0.01f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, InstantStepsOutliveAStopButTimedOnesDoNot)
{
    node->runAction(sequence(delay(0.11f), removeSelf(), mark("after"), moveBy(1, {100, 0}), mark("never")));
    const auto other = add();
    // Stopping ends the repeat as well: the mark after the call still fires, but there is no
    // second round.
    other->runAction(forever(sequence(call([](Node& self) { self.stopAllActions(); }), mark("once"), delay(0))));
    step(120);
    EXPECT_EQ(events, (Events{"once", "after"}));
    EXPECT_EQ(node->getPosition(), Vec2{});
}

TEST_F(ActionsTest, EachStartReadsItsValuesAnew)
{
    const ActionRef hop = repeat(spawn(moveBy(0.25f, {10, 0}), scaleBy(0.1f, 2)), 3);
    node->runAction(hop);
    step(45);
    node->runAction(hop);
    step(45);
    // Two runs of three laps make six: 6 * 10 = 60 here, and a scale of 2^6 = 64.
    EXPECT_EQ(node->getPosition().x, 60);
    EXPECT_EQ(node->getScale(), 64);

    Action* again = nullptr;
    // The action restarts itself from its own last part. It is captured by reference because the
    // pointer is set only once runAction() has returned.
    again = node->runAction(sequence(delay(0.5f), mark("lap"), call([&] { node->runAction(again); })));
    step(90);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ActionsTest, ASequenceHonoursADurationDrawnAtStart)
{
    struct Longer : Action {
        void onStart() override { setDuration(getDuration() + 1); }
    };
    // The action grows by a second at each start, so the laps last 1 s and 2 s and the second ends
    // at step 180. A total length worked out once beforehand would be wrong.
    node->runAction(forever(sequence(make<Longer>(), mark("lap"))));
    step(179);
    EXPECT_EQ(events.size(), 1u);
    step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ActionsTest, FadesBlinksAndTurns)
{
    node->setOpacity(10);
    node->setRotation(350);
    node->setVisible(false);
    node->runAction(spawn(fadeOut(1), rotateTo(1, 10), blink(1, 1)));
    step(45);
    // At 0.75 s a quarter of 255 is left, so the fade ignores the opacity of 10 it found. The turn
    // takes the short way of 20 degrees through 0, and the blink ends by restoring the hidden
    // state.
    EXPECT_EQ(node->getOpacity(), 64);
    EXPECT_NEAR(node->getRotation(), 5, 0.01);
    EXPECT_TRUE(node->isVisible());
    step(15);
    EXPECT_FALSE(node->isVisible());

    node->setOpacity(255);
    node->runAction(fadeIn(1));
    step(15);
    EXPECT_EQ(node->getOpacity(), 64);
}

TEST_F(ActionsTest, AnEaseOvershootsThroughASpawnAndFinishesASequence)
{
    node->runAction(eased(Ease::BackOut, spawn(moveTo(1, {100, 0}), fadeIn(1))));
    // The bounce nears its end early and falls back, yet each mark may fire only once.
    node->runAction(eased(Ease::BounceOut, sequence(delay(0.3f), mark("half"), scaleTo(0.7f, 3), mark("end"))));
    step(36);
    EXPECT_GT(node->getPosition().x, 105);
    EXPECT_EQ(node->getOpacity(), 255);
    step(24);
    EXPECT_EQ(node->getPosition().x, 100);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(events, (Events{"half", "end"}));
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    for (int index = 0; index <= static_cast<int>(Ease::BounceInOut); ++index) {
        float previous = 0;
        // 1/1024 is exact in binary, so the sum reaches 1 exactly and the last value is the
        // curve's end.
        for (float time = 0; time <= 1; time += 1.f / 1024) {
            const float value = easedProgress(static_cast<Ease>(index), time);
            ASSERT_NEAR(value, previous, 0.05) << index << " at " << time;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    EXPECT_FLOAT_EQ(easedProgress(Ease::CubicIn, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(easedProgress(Ease::QuadInOut, 0.75f), 0.875f);
}

} // namespace
