#pragma once

#include "engine/math/Geometry.h"

/// The direction in which a list scrolls, so that both directions share their code.
struct ScrollAxis {
    bool horizontal = true;

    /// The sign of the list's movement towards later items: it moves left, or up.
    constexpr float forward() const { return horizontal ? -1.f : 1.f; }

    constexpr float along(engine::Vec2 point) const { return horizontal ? point.x : point.y; }
    constexpr float across(engine::Vec2 point) const { return horizontal ? point.y : point.x; }
    constexpr float along(engine::Size size) const { return horizontal ? size.width : size.height; }
    constexpr float across(engine::Size size) const { return horizontal ? size.height : size.width; }

    constexpr engine::Vec2 point(float alongIt, float acrossIt) const
    {
        return horizontal ? engine::Vec2{alongIt, acrossIt} : engine::Vec2{acrossIt, alongIt};
    }
    constexpr engine::Size size(float length, float breadth) const
    {
        return horizontal ? engine::Size{length, breadth} : engine::Size{breadth, length};
    }
    /// `from` with another coordinate along the axis.
    constexpr engine::Vec2 with(engine::Vec2 from, float alongIt) const { return point(alongIt, across(from)); }

    /// The edge where items start: the left, or the top.
    constexpr float leading(const engine::Rect& rect) const { return horizontal ? rect.x : rect.top(); }
    constexpr float trailing(const engine::Rect& rect) const { return horizontal ? rect.right() : rect.y; }
    /// How much further along the items the coordinate `to` lies than `from`.
    constexpr float distance(float from, float to) const { return (from - to) * forward(); }
    /// The coordinate that lies `distance` further along the items than `from`.
    constexpr float further(float from, float distance) const { return from - forward() * distance; }
};
