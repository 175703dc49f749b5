/*
 * Fills a layer's rectangle with one colour or with a straight blend between two. Both classes
 * share one draw, which asks the virtual cornerColors for four premultiplied colours and hands the
 * renderer a single quad. Nothing is kept between draws, so a new colour, opacity or direction
 * shows at the next one.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

// Corners in shares of the content size. Draw pairs them by index with the result of cornerColors,
// so the two orders must stay the same.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

} // namespace

ColorLayer* ColorLayer::create(Color4 color)
{
    auto* layer = autoreleased<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Color4 color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& world)
{
    const std::array<Color4, 4> colors = cornerColors();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {.position = world.apply(getContentSize().at(kCorners[i])), .color = colors[i]};
    renderer.drawQuad(quad, {});
}

std::array<Color4, 4> ColorLayer::cornerColors() const
{
    const Color4 color = premultiplied(getColor(), getOpacity());
    return {color, color, color, color};
}

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 direction)
{
    auto* layer = autoreleased<GradientLayer>();
    layer->m_start = start;
    layer->m_end = end;
    layer->m_direction = direction;
    return layer;
}

// The two colours are reached in the outermost corners, whatever the direction.
std::array<Color4, 4> GradientLayer::cornerColors() const
{
    // For the direction (0, -1) the reach is 1: the top corners get the share 0.5 - 0.5 = 0, the
    // bottom ones 0.5 + 0.5 = 1. For (1, 1) it is 2, and the two corners off the diagonal get 0.5.
    // A zero direction gives the share 0 everywhere instead of dividing by zero.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    std::array<Color4, 4> colors;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float share = reach > 0.f ? 0.5f + (kCorners[i] - Vec2{0.5f, 0.5f}).dot(m_direction) / reach : 0.f;
        const auto channel = [&](auto member) { return mix<float>(m_start.*member, m_end.*member, share); };
        colors[i] = premultiplied(
            {toChannel(channel(&Color4::r)), toChannel(channel(&Color4::g)), toChannel(channel(&Color4::b))},
            toChannel(channel(&Color4::a) * getOpacity() / 255.f));
    }
    return colors;
}

} // namespace engine
