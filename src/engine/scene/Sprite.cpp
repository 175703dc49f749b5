/*
 * Shows a sprite frame, which is a rectangle of a texture that may be stored turned or trimmed.
 * The factories and initialisers all lead to the initWithTexture() that takes a rectangle, which
 * resets the look, and picture changes go through setFrame(), which keeps the content size in
 * step. At draw time textureToNode() undoes the storage and applies the flips.
 */
#include "engine/scene/Sprite.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Log.h"

#include <cmath>

namespace engine {
namespace {

// The part of the texture that a frame covers, with sides that are not negative.
Rect regionOf(const SpriteFrame& frame)
{
    // A rotated frame's rectangle has the upright picture's sides, which are swapped in the
    // texture. A negative side runs back from its start: x 50 with width -20 covers 30 to 50.
    const Size size = frame.rotated ? Size{frame.rect.height, frame.rect.width} : frame.rect.size();
    return {frame.rect.x + std::min(size.width, 0.f), frame.rect.y + std::min(size.height, 0.f), std::abs(size.width),
            std::abs(size.height)};
}

} // namespace

Sprite* Sprite::create()
{
    return autoreleased<Sprite>();
}

Sprite* Sprite::create(std::string_view file)
{
    Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::create(std::string_view file, const Rect& rect)
{
    Sprite* sprite = create();
    return sprite->initWithFile(file, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name)
{
    Sprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

Sprite::Sprite()
{
    // Needed for a sprite made without a picture, which goes through no initialiser.
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(std::string_view file)
{
    return initWithTexture(shared<TextureCache>().load(file));
}

bool Sprite::initWithFile(std::string_view file, const Rect& rect)
{
    return initWithTexture(shared<TextureCache>().load(file), rect);
}

bool Sprite::initWithSpriteFrame(const SpriteFrame& frame)
{
    const SpriteFrame wanted = frame; // It may be this sprite's own.
    if (!initWithTexture(wanted.texture, wanted.rect, wanted.rotated))
        return false;
    // The initialiser built a plain frame from the rectangle alone, so this puts back the offset
    // and the original size.
    setFrame(wanted);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view name)
{
    const SpriteFrame* frame = shared<SpriteFrameCache>().find(name);
    if (!frame)
        log::error("{}: no such sprite frame", name);
    return frame && initWithSpriteFrame(*frame);
}

bool Sprite::initWithTexture(Texture* texture)
{
    // The null check must come first, since the size is read from the texture. A failed load in
    // initWithFile() ends here too.
    return texture && initWithTexture(texture, Rect::from({}, texture->size()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture)
        return false;
    // The shader is left out of the reset and survives a new initialisation.
    setFrame({.texture = texture, .rect = rect, .rotated = rotated, .originalSize = rect.size()});
    setAnchorPoint({0.5f, 0.5f});
    setOpacity(255);
    setColor(kWhite);
    m_blend = kBlendNormal;
    m_flipX = m_flipY = false;
    return true;
}

void Sprite::setTexture(Texture* texture)
{
    // Null leaves an empty frame, which draw() skips.
    setFrame(texture ? SpriteFrame::whole(texture) : SpriteFrame{});
}

void Sprite::setTextureRect(const Rect& rect)
{
    // The new frame keeps only the texture; any rotation or offset of the old one is dropped.
    setFrame({.texture = m_frame.texture, .rect = rect, .originalSize = rect.size()});
}

void Sprite::setFrame(SpriteFrame frame)
{
    m_frame = std::move(frame);
    setContentSize(m_frame.originalSize);
}

void Sprite::setShader(Shader* shader)
{
    m_shader = shader;
}

Material Sprite::material()
{
    return {.texture = m_frame.texture, .blend = m_blend, .shader = m_shader};
}

void Sprite::draw(Renderer& renderer, const Affine& world)
{
    if (m_frame.texture)
        renderer.drawRegion(regionOf(m_frame), world * textureToNode(), premultiplied(getColor(), getOpacity()),
                            material());
}

// Through the picture's own space, which has its origin in the middle of the rectangle.
Affine Sprite::textureToNode() const
{
    const Vec2 middle = regionOf(m_frame).center();
    // Texture rows run downward and node units upward, so the plain case negates y. A rotated
    // picture lies a quarter turn clockwise in the texture: its top is at the region's right, so
    // texture x becomes the picture's height and texture y its width.
    const Affine toPicture =
        m_frame.rotated ? Affine{0, 1, 1, 0, -middle.y, -middle.x} : Affine{1, 0, 0, -1, -middle.x, middle.y};
    const Vec2 flip{m_flipX ? -1.f : 1.f, m_flipY ? -1.f : 1.f};
    // The offset is mirrored with the picture, so a trimmed frame flips about the middle of its
    // original size. At original width 100 and offset 10 the middle lies at 60, or at 40 when
    // flipped.
    const Vec2 place = m_frame.originalSize.center() + Vec2{m_frame.offset.x * flip.x, m_frame.offset.y * flip.y};
    // The flip comes after the turn, so it mirrors the upright picture and not the stored one.
    return Affine{flip.x, 0, 0, flip.y, place.x, place.y} * toPicture;
}

} // namespace engine
