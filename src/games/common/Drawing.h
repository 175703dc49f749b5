#pragma once

#include "engine/math/Color.h"

#include <initializer_list>

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

/// Draws the node into the render texture that is open, as if it were shown, and leaves it as shown or hidden as it
/// was.
void drawEvenIfHidden(engine::Node& node);

/// Draws the node over what the texture holds, as if it were shown.
void drawInto(engine::RenderTexture& texture, engine::Node& node);

/// Clears the texture and draws the nodes into it in turn, each as if it were shown.
void redraw(engine::RenderTexture& texture, std::initializer_list<engine::Node*> nodes,
            engine::Color4 clear = {0, 0, 0, 0});
