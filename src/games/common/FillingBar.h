#pragma once

#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Node;
class ProgressBar;
} // namespace engine

/// A bar that fills as a tool works, from its picture, up to a full amount: a nostril filling with water, a tank with
/// fuel. Left to right unless it is turned.
///
///     if (!m_water.build(*m_jsonLayer, "game/P006/water.png", kFull, {.position = place, .degrees = -90}))
///         return false;
///     if (m_water.add(kWaterPerSecond * seconds))
///         endWash();
class FillingBar {
public:
    struct Placing {
        engine::Vec2 position;
        engine::Vec2 scale{1, 1};
        float degrees = 0;
        int zOrder = 0;
    };

    /// False, with a logged error, for a missing picture.
    bool build(engine::Node& parent, const std::string& picture, float full, const Placing& placing);
    engine::ProgressBar* bar() const { return m_bar; }

    /// Adds to what it holds, up to full. True when this fills it.
    bool add(float amount);
    void empty();
    float amount() const { return m_amount; }
    bool isFull() const { return m_amount >= m_full; }

private:
    void show() const;

    engine::ProgressBar* m_bar = nullptr;
    float m_full = 1;
    float m_amount = 0;
};
