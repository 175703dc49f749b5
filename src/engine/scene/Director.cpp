/*
 * Runs the game loop: a frame takes the steps that are due and then draws, and each step handles
 * input, actions and timers before it switches scenes. A new scene waits in m_nextScene until that
 * last point, so that no scene is torn down while its own handlers run. An end asked for within a
 * step is held back in the same way. During a transition m_scene is already the incoming scene,
 * while m_transition is what gets drawn.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/system/Clock.h"

namespace engine {
namespace {

// Takes the reference by value, so the scene lives through both calls even if a hook drops the
// caller's own reference.
void retire(Ref<Scene> scene)
{
    if (!scene)
        return;
    scene->exit();
    scene->cleanup();
}

} // namespace

void Director::setFrame(Size size, Vec2 origin)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    m_viewport.frameSize = size;
    m_viewport.frameOrigin = origin;
}

void Director::replaceScene(Ref<Scene> scene)
{
    if (scene && !m_ended)
        m_nextScene = std::move(scene);
}

void Director::frame()
{
    if (!m_animating)
        return;
    for (int steps = takeDueSteps(); steps > 0; --steps)
        step();
    draw();
}

int Director::takeDueSteps()
{
    const Clock& clock = shared<Clock>();
    return clock.isManual() ? 1 : m_schedule.due(clock.now().count());
}

void Director::step()
{
    shared<Clock>().advance(std::chrono::nanoseconds(StepSchedule::kStepNanoseconds));
    if (m_ended)
        return;

    // While this is set, end() only raises its flag; the scenes are then dropped below, once no
    // handler is running.
    m_stepping = true;
    // Worked out afresh in each step, which is also what lifts the block set by pause() or
    // startTransition().
    input().setBlocked(m_paused || m_transition);
    input().dispatch();
    // Read after the dispatch, so a pause from an input handler already holds back this step's
    // actions and timers. A waiting scene stays waiting too.
    if (!m_paused) {
        shared<ActionRunner>().step();
        shared<Scheduler>().step();
        switchScene();
    }
    m_stepping = false;

    if (m_ended)
        dropScenes();
    drainAutoreleasePool();
}

void Director::draw()
{
    auto& renderer = shared<Renderer>();
    renderer.beginFrame(m_viewport);
    if (Scene* scene = m_transition ? m_transition.get() : m_scene.get())
        scene->visit(renderer, {});
    renderer.endFrame();
}

void Director::switchScene()
{
    // Finishing comes first, so that a scene queued during the transition can take over in this
    // same step.
    if (m_transition && m_transition->m_finished)
        finishTransition();
    if (m_transition || !m_nextScene)
        return;

    // The slot is emptied before any hook runs; a replaceScene call from such a hook thus stays
    // queued for a later step.
    const Ref<Scene> next = std::exchange(m_nextScene, nullptr);
    if (auto* transition = dynamic_cast<Transition*>(next.get())) {
        startTransition(transition);
    } else if (next != m_scene) {
        if (m_scene)
            m_scene->startExiting();
        retire(m_scene);
        m_scene = next;
        m_scene->enter();
        m_scene->finishEntering();
    }
}

void Director::startTransition(Ref<Transition> transition)
{
    // A transition that leads nowhere, or to the scene already running, is dropped without a
    // trace.
    if (!transition->m_incoming || transition->m_incoming == m_scene)
        return;
    input().setBlocked(true);
    // Read before m_scene is overwritten below. When the transition is the very first scene, an
    // empty one stands in as the outgoing side.
    transition->m_outgoing = m_scene ? m_scene.get() : Scene::create();
    m_scene = transition->m_incoming;
    m_transition = std::move(transition);
    m_transition->enter();
    m_transition->finishEntering();
}

void Director::finishTransition()
{
    retire(m_transition->m_outgoing);
    retire(std::exchange(m_transition, nullptr));
    m_scene->finishEntering();
}

void Director::pause()
{
    m_paused = true;
    input().setBlocked(true);
}

void Director::startAnimation()
{
    m_animating = true;
    m_schedule.restart();
}

void Director::end()
{
    m_ended = true;
    if (!m_stepping)
        dropScenes();
}

void Director::dropScenes()
{
    if (m_transition)
        retire(m_transition->m_outgoing);
    retire(std::exchange(m_transition, nullptr));
    retire(m_scene);
    m_scene = nullptr;
    m_nextScene = nullptr;
    // Lets go of what the stopped actions and timers still hold.
    shared<ActionRunner>().sweep();
    shared<Scheduler>().sweep();
}

} // namespace engine
