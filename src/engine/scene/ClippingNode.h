#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node draws. The stencil is no child, but lies in the clipping node's space,
/// enters and leaves the scene with it, and so can run actions. A hidden or missing stencil clips everything.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// Keeps the stencil alive.
    void setStencil(Node* stencil);

    /// Only stencil pixels with an alpha above this count. At 1, the default, all that the stencil covers counts.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parent) override;

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 1.f;
};

} // namespace engine
