#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that the renderer can draw into, with a stencil of its own. It starts transparent. Its first row is the
/// bottom of what was drawn, so a sprite must flip it to show it upright. The texture may outlive the target.
class RenderTarget : public RefCounted {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    Texture* texture() const { return m_texture.get(); }

    /// What has been drawn so far, in the texture's own row order.
    Image readPixels();

    /// Attaches the texture afresh before the next draw.
    void rebind();

    /// Copies every live target into memory, from where it comes back after a lost context. For a host that is about
    /// to go to the background.
    static void preserveAll();

private:
    friend class Renderer;

    void bind(bool withStencil);

    Ref<Texture> m_texture;
    GlObject m_framebuffer{GlObject::Kind::Framebuffer};
    GlObject m_stencil{GlObject::Kind::Renderbuffer};
};

} // namespace engine
