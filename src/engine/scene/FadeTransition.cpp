/*
 * Plays a fade as one action sequence on a veil, a colour layer that is a child of the transition.
 * The sequence also flips m_pastHalfway, by which draw picks the scene to show, and finally
 * reports the end.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color3 color)
{
    return incoming ? autoreleased<FadeTransition>(duration, incoming, color) : nullptr;
}

FadeTransition::FadeTransition(float duration, Ref<Scene> incoming, Color3 color)
    : Transition(duration, std::move(incoming)), m_veilColor(color)
{}

void FadeTransition::onEnter()
{
    Transition::onEnter();
    ColorLayer* veil = ColorLayer::create(Color4::from(m_veilColor, 0));
    addChild(veil);
    const float half = duration() / 2.f;
    // With a duration of 1, the veil is opaque at 0.5, where the scenes swap unseen, and clear
    // again at 1, where the transition finishes.
    veil->runAction(
        sequence(fadeIn(half), call([this] { m_pastHalfway = true; }), fadeOut(half), call([this] { finish(); })));
}

void FadeTransition::draw(Renderer& renderer, const Affine& world)
{
    (m_pastHalfway ? incoming() : outgoing()).visit(renderer, world);
}

} // namespace engine
