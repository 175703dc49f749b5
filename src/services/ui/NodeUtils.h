#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace utils {

/// Draws a sprite, but not its children, in grey. Other nodes stay as they are.
void changeNodeToGray(engine::Node* node);
/// Gives the node's direct children their colours back; the node itself keeps its look.
void restoreNodeFromGray(engine::Node* node);

/// Lets the node arc up and to the left, and fall out below the screen, in a second.
void moveNodeWithBezier(engine::Node* node);

/// Adds a shade that darkens the screen and takes every touch, until the caller removes it.
engine::Node* showShadeView(engine::Node* parent, engine::Size size);
/// Adds an unseen rectangle that swallows the touches landing in it.
void setModelView(engine::Node* parent, engine::Size size, int priority, engine::Vec2 position, int tag);

constexpr bool pointEqualToPoint(engine::Vec2 a, engine::Vec2 b)
{
    return a == b;
}

/// Makes the position place the node's middle, also for a layer, and puts that at `position`.
void centerAt(engine::Node* node, engine::Vec2 position);

} // namespace utils
