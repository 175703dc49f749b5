#pragma once

#include "engine/math/Geometry.h"

#include <string_view>

namespace engine {
class Node;
}

/// The picture and the motions that all hint hands share.
namespace glove {

constexpr std::string_view kPicture = "game/commond/glove_1.png";
/// With this anchor the position places the fingertip.
constexpr engine::Vec2 kFingertipAnchor{0.25f, 0.85f};
/// How long the child is left alone before a hand shows.
constexpr float kPatienceSeconds = 1.2f;

/// Shows a glove that is anchored at its middle pulsing, with its fingertip on `point`.
void pulseAt(engine::Node& hand, engine::Vec2 point, float scale);
/// Shows the glove dragging from one point to the other, again and again.
void demonstrateDrag(engine::Node& hand, engine::Vec2 from, engine::Vec2 to);
/// Stops and hides it.
void putAway(engine::Node& hand);

} // namespace glove
