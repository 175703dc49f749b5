#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {

/// A layer filled with the node's colour and opacity.
class ColorLayer : public Layer {
public:
    /// Window-sized unless a size is given.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& world) override;

    /// Premultiplied, anticlockwise from the bottom left.
    virtual std::array<Color4, 4> cornerColors() const;
};

/// A layer that shades from one colour to another along a direction. The node's opacity fades the whole.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(Color4 start, Color4 end, Vec2 direction = {0.f, -1.f});

    void setStartColor(Color4 color) { m_start = color; }
    void setEndColor(Color4 color) { m_end = color; }
    void setDirection(Vec2 direction) { m_direction = direction; }

protected:
    std::array<Color4, 4> cornerColors() const override;

private:
    Color4 m_start;
    Color4 m_end;
    Vec2 m_direction;
};

} // namespace engine
