#include "engine/scene/Polygon.h"

#include "engine/render/Renderer.h"

namespace engine {

Polygon* Polygon::create(std::vector<Vec2> corners, Color4 fill)
{
    auto* polygon = autoreleased<Polygon>();
    polygon->m_corners = std::move(corners);
    polygon->setColor(fill.rgb());
    polygon->setOpacity(fill.a);
    return polygon;
}

// A fan of quads from the first corner; an odd last one repeats a corner.
void Polygon::draw(Renderer& renderer, const Affine& world)
{
    const Color4 color = premultiplied(getColor(), getOpacity());
    const auto corner = [&](std::size_t index) {
        return Vertex{.position = world.apply(m_corners[std::min(index, m_corners.size() - 1)]), .color = color};
    };
    for (std::size_t i = 1; i + 1 < m_corners.size(); i += 2)
        renderer.drawQuad({corner(0), corner(i), corner(i + 1), corner(i + 2)}, {});
}

} // namespace engine
