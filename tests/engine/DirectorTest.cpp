/*
 * Checks the order in which the director does its work, step by step at sixty steps a second.
 * Reporter layers write what happens to them into the stage's event list, so a test compares one
 * list covering input, actions, timers and scene changes. Wait stands for a transition that only
 * takes time. The last two tests look at timers alone: when they count, and what ends them.
 */
#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace {

// Keeps a reference to the event list, which must outlive the layer. Each override calls the base
// first, where the base has work to do, and then reports.
class Reporter : public Layer {
public:
    Reporter(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events)
    {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

private:
    void report(const char* event) { m_events.push_back(m_name + " " + event); }
    void onEnter() override { Layer::onEnter(), report("enters"); }
    void onEnterTransitionDidFinish() override { Layer::onEnterTransitionDidFinish(), report("ready"); }
    void onExit() override { Layer::onExit(), report("exits"); }
    // The comma makes this report and then return true: the layer claims the touch, and so can be
    // told later that it was cancelled.
    bool onTouchBegan(const Touch&) override { return report("touched"), true; }
    void onTouchCancelled(const Touch&) override { report("cancelled"); }
    void keyBackClicked() override { report("back"); }

    std::string m_name;
    std::vector<std::string>& m_events;
};

class Wait : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override
    {
        Transition::onEnter();
        // Ends the transition from an action on itself, so its length is counted in the same steps
        // as everything else.
        runAction(after(duration(), [this] { finish(); }));
    }
};

class DirectorTest : public Stage {
protected:
    Scene* sceneNamed(const char* name) { return Scene::createWith(make<Reporter>(name, events)); }
};

TEST_F(DirectorTest, AStepRunsItsPhasesInOrder)
{
    const auto node = add<Reporter>("old", events);
    EXPECT_EQ(takeEvents(), (Events{"old enters", "old ready"}));

    // The requests are made in another order than they are carried out: the replacement comes
    // first here but happens last, and the timer is set before the action yet fires after it.
    director().replaceScene(sceneNamed("new"));
    node->timers().schedule("timer", 0, note("timer"));
    node->timers().scheduleUpdate("first", [&](float) {
        events.push_back("update");
        // An update added while updates are running still gets its turn in the same step.
        node->timers().scheduleUpdate("second", note("late update"));
    });
    node->runAction(after(0, note("action")));
    input().fingerDown(7, {});
    EXPECT_TRUE(events.empty());

    step();
    EXPECT_EQ(events, (Events{"old touched", "action", "update", "late update", "timer", "old exits", "new enters",
                              "new ready"}));
}

TEST_F(DirectorTest, ATransitionBlocksInputAndHoldsTheNextReplacementBack)
{
    add<Reporter>("old", events);
    input().fingerDown(1, {});
    step();
    takeEvents();

    Scene* incoming = sceneNamed("new");
    int updates = 0;
    incoming->timers().scheduleUpdate("count", [&](float) { ++updates; });
    director().replaceScene(make<Wait>(0.5f, incoming));
    step();
    // The new scene has entered but is not ready, and the old one loses its touch without exiting
    // yet.
    EXPECT_EQ(takeEvents(), (Events{"old cancelled", "new enters"}));

    input().fingerDown(2, {});
    input().backKeyPressed();
    director().replaceScene(sceneNamed("last"));
    // The wait of 0.5 s is 30 steps, so it is still running after 29. The touch and the back key
    // are dropped, not kept for later, while the incoming scene already gets its updates.
    step(29);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(updates, 29);

    step();
    input().backKeyPressed();
    step();
    EXPECT_EQ(events, (Events{"old exits", "new ready", "new exits", "last enters", "last ready", "last back"}));
}

TEST_F(DirectorTest, AnIntervalCountsItsOwnRunningTime)
{
    const auto node = add();
    std::vector<float> calls;
    const auto record = [&](float seconds) { calls.push_back(seconds); };
    node->timers().schedule("tick", 0.1f, record);
    step(3);
    // Scheduling the same name again keeps the time already counted. Neither stopping actions nor
    // pausing the parent scene holds the timer up, so 3 + 2 + 1 steps make the 0.1 s; the 100
    // steps of the node's own pause do not count.
    node->timers().schedule("tick", 0.1f, record);
    node->stopAllActions();
    scene->pause();
    step(2);
    node->pause();
    step(100);
    node->resume();
    EXPECT_TRUE(calls.empty());

    step();
    EXPECT_EQ(calls, std::vector{0.1f});
    step(60);
    EXPECT_EQ(calls.size(), 11u);
    node->cleanup();
    step(60);
    EXPECT_EQ(calls.size(), 11u);
    // The clock also counts the steps during which the node was paused.
    EXPECT_EQ(shared<Clock>().milliseconds(), 227 * 1000 / 60);
}

TEST_F(DirectorTest, TimersWaitForEntryAndMayEndThemselves)
{
    struct Counter : Node {
        int calls = 0;
        void tick() { ++calls, unschedule(&Counter::tick); }
        void again(float) { calls += 10, scheduleOnce(&Counter::again, 1.f); }
    };
    const auto counter = make<Counter>();
    counter->schedule(&Counter::tick);
    counter->scheduleOnce(&Counter::again, 1.f);
    auto loose = std::make_unique<Timers>();
    // The callback destroys the very object that is calling it, which the timers must survive.
    loose->schedule("loose", 0, [&](float) { events.push_back("loose"), loose.reset(); });
    step(100);
    EXPECT_EQ(counter->calls, 0);
    EXPECT_EQ(events, Events{"loose"});

    scene->addChild(counter);
    step(120);
    // In two seconds tick() runs once and removes itself, and again() runs twice by rescheduling
    // itself: 1 + 10 + 10.
    EXPECT_EQ(counter->calls, 21);
}

} // namespace
