/*
 * Wraps an offscreen target and a child sprite that shows it. Drawing goes to the shared renderer,
 * whose target is pushed by begin() and popped by end(), so the two must be paired and nested
 * calls must close in reverse order.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    return engine::create<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height)
{
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log::error("cannot make a render texture of {} x {}", width, height);
        return false;
    }
    m_target = make<RenderTarget>(width, height);
    m_sprite = Sprite::createWithTexture(m_target->texture());
    // The target's rows run from the bottom up, so without the flip the picture would show upside
    // down.
    m_sprite->setFlipY(true);
    addChild(m_sprite);
    return true;
}

void RenderTexture::begin()
{
    shared<Renderer>().pushTarget(*m_target);
}

void RenderTexture::beginWithClear(Color4 color)
{
    begin();
    shared<Renderer>().clear(color);
}

void RenderTexture::end()
{
    shared<Renderer>().popTarget();
}

void RenderTexture::clear(Color4 color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::drawNode(Node& node)
{
    // Parents are not consulted, so the node's position counts from the picture's bottom left.
    node.visit(shared<Renderer>(), {});
}

Image RenderTexture::readImage(bool upright) const
{
    Image image = m_target->readPixels();
    if (upright)
        image.flipRows();
    return image;
}

} // namespace engine
