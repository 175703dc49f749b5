#pragma once

#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>

/// The game mixes layout and world coordinates, which agree only on a surface of this proportion.
constexpr engine::Size kGameSize{1363, 768};

/// The largest surface of the game's proportion in the middle of a window, with bars around it.
class Letterbox {
public:
    explicit Letterbox(engine::Size windowPixels)
        : m_window(windowPixels),
          m_scale(std::min(windowPixels.width / kGameSize.width, windowPixels.height / kGameSize.height))
    {}

    /// In pixels from the window's bottom left.
    engine::Rect surface() const
    {
        const engine::Rect centred = engine::Rect::around(m_window.center(), kGameSize * m_scale);
        return engine::Rect::from({std::round(centred.x), std::round(centred.y)}, centred.size());
    }

    /// From shares of the window's width and height, counted from its top left, to the game's world.
    engine::Vec2 toWorld(engine::Vec2 shares) const
    {
        return (m_window.at({shares.x, 1.f - shares.y}) - surface().origin()) / m_scale;
    }

private:
    engine::Size m_window;
    float m_scale;
};
