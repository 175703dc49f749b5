#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Shows the change from the running scene to another; hand it to `Director::replaceScene`. It draws both scenes,
/// then its own children. A subclass starts its show in `onEnter` and calls `finish` when that is over.
class Transition : public Scene {
public:
    Transition(float duration, Ref<Scene> incoming) : m_duration(duration), m_incoming(std::move(incoming)) {}

protected:
    float duration() const { return m_duration; }
    Scene& incoming() const { return *m_incoming; }
    /// Known from `onEnter` on.
    Scene& outgoing() const { return *m_outgoing; }

    /// The incoming scene takes over when this step ends.
    void finish() { m_finished = true; }

    virtual bool isIncomingOnTop() const { return true; }
    /// A subclass that hides one of the scenes overrides this to draw only the other.
    void draw(Renderer& renderer, const Affine& world) override;
    void onEnter() override;

private:
    friend class Director;

    float m_duration;
    Ref<Scene> m_incoming;
    Ref<Scene> m_outgoing;
    bool m_finished = false;
};

} // namespace engine
