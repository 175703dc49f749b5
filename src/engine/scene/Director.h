#pragma once

#include "engine/memory/Ref.h"
#include "engine/memory/Shared.h"
#include "engine/scene/Viewport.h"
#include "engine/system/StepSchedule.h"

#include <cstdint>
#include <optional>

namespace engine {

class Scene;
class Transition;

/// Owns the running scene and moves the game on, step by step.
class Director {
public:
    const Viewport& getViewport() const { return m_viewport; }
    /// The host's surface in pixels, and where it starts in the framebuffer.
    void setFrame(Size size, Vec2 origin = {});
    void setDesignSize(Size size) { m_viewport.designSize = size; }
    /// In design units, never pixels.
    Size getWinSize() const { return m_viewport.designSize; }
    Size getVisibleSize() const { return m_viewport.visibleRect().size(); }
    Vec2 getVisibleOrigin() const { return m_viewport.visibleRect().origin(); }

    /// Null before the first scene. During a transition it is the incoming scene.
    Scene* getRunningScene() const { return m_scene; }
    bool isInTransition() const { return m_transition != nullptr; }
    /// Runs `scene`, which may be a `Transition` or the first scene, from the end of this step; during a transition,
    /// from the end of that. Of several calls the last one counts; null is ignored.
    void replaceScene(Ref<Scene> scene);

    /// The host's call for each picture: takes the steps that are due by the clock, a few at most, and draws.
    void frame();
    /// One step of logic: input, actions, updates, interval timers, the scene switch; then the autorelease pool drains.
    /// A manual clock moves on with it.
    void step();
    void draw();

    /// While paused, steps do nothing, and fingers that were down are cancelled.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// While the animation is stopped, `frame` does nothing at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    /// The scene leaves, at once or, when called from within a step, at its end. The host quits when `hasEnded`.
    void end();
    bool hasEnded() const { return m_ended; }
    /// A new game begins: an end asked for before it, such as an exit granted before any game ran, no longer holds.
    void begin() { m_ended = false; }

private:
    int takeDueSteps();
    void switchScene();
    void startTransition(Ref<Transition> transition);
    void finishTransition();
    void dropScenes();

    Viewport m_viewport;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Transition> m_transition;
    StepSchedule m_schedule;
    bool m_paused = false;
    bool m_animating = true;
    bool m_stepping = false;
    bool m_ended = false;
};

inline Director& director()
{
    return shared<Director>();
}

} // namespace engine
