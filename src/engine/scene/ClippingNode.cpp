/*
 * Draws a node and its children through the mask of a stencil node. The stencil is not added as a
 * child, so each lifecycle event is passed on to it by hand, after the node's own handling.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = autoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == m_stencil)
        return;
    if (m_stencil)
        m_stencil->exit();
    m_stencil = stencil;
    // A stencil set on a running node has missed both entering events, so it gets them now, in
    // their usual order.
    if (m_stencil && isRunning()) {
        m_stencil->enter();
        m_stencil->finishEntering();
    }
}

void ClippingNode::cleanup()
{
    Node::cleanup();
    if (m_stencil)
        m_stencil->cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parent)
{
    // Without a visible stencil nothing is drawn, rather than everything unclipped.
    if (!isVisible() || !m_stencil || !m_stencil->isVisible())
        return;
    const Affine world = parent * nodeToParent();
    // The stencil takes this node's transform as its parent, so the mask moves along with the
    // content.
    renderer.drawMasked([&] { m_stencil->visit(renderer, world); }, m_alphaThreshold,
                        [&] { drawWithChildren(renderer, world); });
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (m_stencil)
        m_stencil->enter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (m_stencil)
        m_stencil->finishEntering();
}

void ClippingNode::onExitTransitionDidStart()
{
    Node::onExitTransitionDidStart();
    if (m_stencil)
        m_stencil->startExiting();
}

void ClippingNode::onExit()
{
    Node::onExit();
    if (m_stencil)
        m_stencil->exit();
}

} // namespace engine
