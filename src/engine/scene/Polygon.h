#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A convex polygon, filled with the node's colour and opacity.
class Polygon : public Node {
public:
    static Polygon* create(std::vector<Vec2> corners, Color4 fill);

protected:
    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::vector<Vec2> m_corners;
};

} // namespace engine
