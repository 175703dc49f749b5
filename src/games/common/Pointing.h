#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}
class ZQSprite;

// The hint hand that shows a child where a tool goes, 1.2 s after it is asked for. Points are in the world.

constexpr float kPointingScale = 0.5f;

void pointAt(engine::Vec2 point);
/// At the target's place in the world; nothing for null.
void pointAt(const engine::Node* target);
/// At the middle of the target's picture; nothing for null.
void pointAtMiddleOf(ZQSprite* target);
void stopPointing();
