#pragma once

#include "engine/input/Touch.h"

#include <cstdint>

/// One step of a drag, or the end of a touch. It lives only for the handler's call.
struct ZQTouchEvent {
    /// In the parent's space: the position proposed for the node while it is dragged, which a will-move-to handler may
    /// rewrite; the finger otherwise.
    float x = 0, y = 0;
    float offsetX = 0, offsetY = 0;                 ///< From where the touch began, in the parent's space.
    float worldOffsetX = 0, worldOffsetY = 0;       ///< The same in world space, as are all below.
    float maxWorldOffsetX = 0, maxWorldOffsetY = 0; ///< The farthest so far, without sign.
    float stepX = 0, stepY = 0;                     ///< From the previous move.
    float turnOffsetX = 0, turnOffsetY = 0;         ///< From where the drag last changed direction.
    std::int64_t duration = 0;                      ///< Milliseconds since the touch began.
    engine::Touch touch;

    engine::Vec2 position() const { return {x, y}; }
    engine::Vec2 offset() const { return {offsetX, offsetY}; }
    engine::Vec2 worldOffset() const { return {worldOffsetX, worldOffsetY}; }
    engine::Vec2 step() const { return {stepX, stepY}; }

    void setPosition(engine::Vec2 position)
    {
        x = position.x;
        y = position.y;
    }
};
