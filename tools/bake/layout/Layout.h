#pragma once

#include "layout/Picture.h"
#include "plist/Value.h"

namespace bake {

struct LayoutNode {
    Element element;
    std::string name;
    std::string className;
    Canvas canvas;
    /// The picture that it shows, if any.
    std::string file;
    /// Those of its options that only its class has.
    Value options = Value::Object();
    bool visible = true;
    double opacity = 1;
    std::vector<LayoutNode> children;

    /// Where it stands in its parent, from the parent's anchor, with y up.
    Pose poseIn(const LayoutNode& parent) const;
};

/// Makes the tree of nodes that a drawing marks, and writes their pictures into a job's folder.
LayoutNode readLayout(const Library& library, Element root, const fs::path& folder);

/// The layout file at `path`. `timelines` is its animation file, which need not exist.
Value layoutFile(const LayoutNode& root, const std::string& path, const fs::path& timelines, const fs::path& assets);

/// The description of a sprite with sub-sprites, as a property list.
Value spriteList(const LayoutNode& root);

} // namespace bake
