/*
 * Checks the order in which touches reach layers, how finger numbers become touch ids, and what
 * happens when handlers alter the set of layers. Taker layers append a line per touch event to the
 * events list they share with the fixture, so a test compares the whole sequence at once. Fingers
 * are reported to input() first, and the results are looked at after step().
 */
#include "engine/input/Input.h"
#include "engine/Stage.h"
#include "engine/scene/Layer.h"

#include <fmt/core.h>

using namespace engine;

namespace {

class Taker : public Layer {
public:
    Taker(std::string name, TouchOptions options, std::vector<std::string>& events)
        : m_name(std::move(name)), m_events(events)
    {
        setTouchOptions(options);
        setTouchEnabled(true);
    }

    std::function<void()> whenTouched = [] {};

private:
    void report(const char* event, const Touch& touch)
    {
        m_events.push_back(fmt::format("{} {} {}", m_name, event, touch.id));
    }
    // The comma operator runs whenTouched before the report, so what a handler changes is already
    // in force when its own "down" is recorded. Returning true claims the touch.
    bool onTouchBegan(const Touch& touch) override { return whenTouched(), report("down", touch), true; }
    void onTouchMoved(const Touch& touch) override { report(fmt::format("by {}", touch.delta().x).c_str(), touch); }
    void onTouchEnded(const Touch& touch) override { report("up", touch); }

    std::string m_name;
    std::vector<std::string>& m_events;
};

class InputTest : public Stage {
protected:
    Taker* taker(const char* name, TouchOptions options = {}) { return add<Taker>(name, options, events); }

    void tap()
    {
        input().fingerDown(1, {});
        input().fingerUp(1, {});
        step();
    }
};

TEST_F(InputTest, ServesByPriorityThenLatestUntilSwallowed)
{
    // Standard mode comes after the targeted layers in spite of its priority of -9, so the
    // swallowing wall keeps the touch from it. Of equal priorities the latest goes first, and an
    // invisible layer is still served.
    taker("standard", {.priority = -9, .mode = TouchOptions::Mode::Standard});
    Taker* wall = taker("wall", {.priority = 1, .swallows = true});
    taker("early");
    taker("late")->setVisible(false);
    tap();
    EXPECT_EQ(takeEvents(),
              (Events{"late down 0", "early down 0", "wall down 0", "late up 0", "early up 0", "wall up 0"}));

    wall->removeFromParent();
    tap();
    EXPECT_EQ(events.at(2), "standard down 0");
    EXPECT_EQ(events.back(), "standard up 0");
}

TEST_F(InputTest, IdsAreTheLowestFreeAndMovesAreRealAndOneAStep)
{
    taker("a");
    // Finger 900 gets id 0 and finger -5 gets id 1. The move of -5 goes nowhere and 33 was never
    // down, so neither is reported. The two moves of 900 merge into one by 4. Its lifting frees id
    // 0, which 71 then takes while id 1 is still held.
    input().fingerDown(900, {});
    input().fingerDown(-5, {});
    input().fingerMoved(900, {1, 0});
    input().fingerMoved(-5, {});
    input().fingerMoved(900, {4, 0});
    input().fingerMoved(33, {4, 0});
    input().fingerUp(900, {4, 0});
    input().fingerDown(71, {});
    step();
    EXPECT_EQ(events, (Events{"a down 0", "a down 1", "a by 4 0", "a up 0", "a down 0"}));
}

TEST_F(InputTest, HandlersMayChangeTheDelegates)
{
    Taker* victim = taker("victim", {.priority = 2});
    Taker* mover = taker("mover", {.priority = 1});
    Taker* leaver = taker("leaver");
    leaver->whenTouched = [&] {
        leaver->removeFromParent();
        victim->removeFromParent();
        // Draining the pool releases the removed layers while the touch is still being served.
        drainAutoreleasePool();
        taker("new", {.priority = 5});
    };
    // Leaving and rejoining at another priority neither serves the mover twice nor loses it the
    // "up" of the touch it claimed.
    mover->whenTouched = [&] {
        mover->setTouchEnabled(false);
        mover->setTouchOptions({.priority = -1});
        mover->setTouchEnabled(true);
    };
    tap();
    EXPECT_EQ(events, (Events{"leaver down 0", "mover down 0", "mover up 0"}));
}

} // namespace
