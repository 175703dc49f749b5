#pragma once

#include "layout/Layout.h"

namespace bake {

/// Each gives a node, whose element is set, its class, its canvas and the options of that class.
void readPanel(LayoutNode& node);
void readList(LayoutNode& node);
void readLabel(LayoutNode& node);
/// `source` is what the element included, if anything.
void readSkeleton(LayoutNode& node, Element source);
/// For a node that has been read as a sprite.
void readButton(LayoutNode& node);

} // namespace bake
