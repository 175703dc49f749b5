#pragma once

#include "engine/math/Geometry.h"

#include <vector>

/// A finger on the screen, in design units. It goes through the real dispatcher, and the game takes one step after
/// each event. Fingers with different ids can be down together.
class Finger {
public:
    /// Design units a step: a brisk drag, by a child's measure.
    static constexpr float kSpeed = 12.f;

    explicit Finger(int id = 0) : m_id(id) {}

    engine::Vec2 position() const { return m_position; }
    bool isDown() const { return m_down; }

    void down(engine::Vec2 point);
    /// In a straight line, `speed` units a step.
    void moveTo(engine::Vec2 point, float speed = kSpeed);
    void moveBy(engine::Vec2 offset, float speed = kSpeed) { moveTo(m_position + offset, speed); }
    /// In a single move.
    void jumpTo(engine::Vec2 point);
    void up();
    /// The system takes the touch away.
    void cancel();

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float speed = kSpeed);
    /// Down at the first point, through all the others, and up.
    void dragAlong(const std::vector<engine::Vec2>& points, float speed = kSpeed);

private:
    int m_id;
    engine::Vec2 m_position;
    bool m_down = false;
};
