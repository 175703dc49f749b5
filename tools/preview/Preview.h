#pragma once

#include "engine/render/Image.h"

namespace engine {
class Node;
struct Size;
} // namespace engine

/// Draws baked assets through the engine. The asset folder and a GL context must have been set up. What cannot be
/// loaded logs an error and gives an empty picture.
namespace preview {

/// The area of this size at the origin of the node's parent.
engine::Image draw(engine::Node& node, engine::Size size);

struct LayoutOptions {
    /// Outlines and names every sprite, and every skeleton's touch area.
    bool areas = false;
    /// Shows the nodes that start hidden.
    bool all = false;
};

engine::Image drawLayout(const std::string& path, LayoutOptions options = {});

/// A row of frames for each of the animations, or for all if none is named. `path` has no extension.
engine::Image drawContactSheet(const std::string& path, std::vector<std::string> animations,
                               const std::string& skin = {});

} // namespace preview
