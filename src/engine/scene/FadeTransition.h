#pragma once

#include "engine/scene/Transition.h"

namespace engine {

/// Fades the outgoing scene into a colour in the first half of its duration, and the incoming one out of it in the
/// second.
class FadeTransition : public Transition {
public:
    /// Null when `incoming` is.
    static FadeTransition* create(float duration, Scene* incoming, Color3 color = kBlack);

    FadeTransition(float duration, Ref<Scene> incoming, Color3 color);

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Color3 m_veilColor;
    bool m_pastHalfway = false;
};

} // namespace engine
