#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// Shows a part of a picture that grows with a percentage. It has the picture's size and is anchored at its centre.
class ProgressBar : public Node {
public:
    /// Null when the picture is missing.
    static ProgressBar* create(std::string_view file);
    bool init(std::string_view file);

    /// Kept within 0 to 100; starts at 0.
    void setPercentage(float percentage);

    /// Where the bar grows from, as a fraction of the picture: (0, 0) is the bottom left. Starts at the centre.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }

    /// How far each side follows the percentage: (1, 0) grows in width alone, (0, 1) in height. Starts at (1, 1).
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ref<Texture> m_texture;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1.f, 1.f};
};

} // namespace engine
