#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

/// One stroke over a mark: its opacity sinks by `stroke`, to 0 at most. True when that leaves it at `gone` or less.
inline bool fadeByRubbing(engine::Node& mark, int stroke, int gone)
{
    const int left = std::max(mark.getOpacity() - stroke, 0);
    mark.setOpacity(static_cast<std::uint8_t>(left));
    return left <= gone;
}
