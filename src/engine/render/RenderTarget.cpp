/*
 * Gives a texture a framebuffer, and a stencil when one is asked for, so that the renderer can
 * draw into it. Living targets are listed in a shared object so that `preserveAll` can read each
 * back into its texture's image.
 */
#include "engine/render/RenderTarget.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

struct LiveTargets {
    std::vector<RenderTarget*> all;
};

} // namespace

RenderTarget::RenderTarget(int width, int height) : m_texture(make<Texture>(width, height))
{
    shared<LiveTargets>().all.push_back(this);
}

RenderTarget::~RenderTarget()
{
    // The shared list may already be gone when a late target dies.
    if (auto* live = sharedIfAlive<LiveTargets>())
        std::erase(live->all, this);
}

Image RenderTarget::readPixels()
{
    auto& renderer = shared<Renderer>();
    renderer.pushTarget(*this);
    Image image = renderer.readPixels();
    renderer.popTarget();
    return image;
}

void RenderTarget::rebind()
{
    // The stencil goes too, because `bind` attaches one only when it makes it.
    m_framebuffer.reset();
    m_stencil.reset();
}

void RenderTarget::preserveAll()
{
    // Binding a target empties `m_image`, so the copy is stored after the read.
    for (RenderTarget* target : shared<LiveTargets>().all)
        target->m_texture->m_image = target->readPixels();
}

void RenderTarget::bind(bool withStencil)
{
    m_texture->bind();
    // From here on GL has the only true picture.
    m_texture->m_image = {};

    const bool fresh = !m_framebuffer;
    if (fresh)
        m_framebuffer.generate();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.name());
    if (fresh)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->m_object.name(), 0);

    if (withStencil && !m_stencil) {
        m_stencil.generate();
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_texture->width(), m_texture->height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.name());
    }
}

} // namespace engine
