/*
 * Draws both scenes with the top one last, and on entry starts the outgoing scene's exit before it
 * enters the incoming one.
 */
#include "engine/scene/Transition.h"

namespace engine {

void Transition::draw(Renderer& renderer, const Affine& world)
{
    (isIncomingOnTop() ? m_outgoing : m_incoming)->visit(renderer, world);
    (isIncomingOnTop() ? m_incoming : m_outgoing)->visit(renderer, world);
}

void Transition::onEnter()
{
    Scene::onEnter();
    m_outgoing->startExiting();
    m_incoming->enter();
}

} // namespace engine
