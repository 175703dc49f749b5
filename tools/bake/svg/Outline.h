#pragma once

#include "svg/Element.h"

namespace bake {

/// A cubic Bezier segment.
struct Segment {
    Point from, leaving, arriving, to;

    Point at(double t) const;
};

/// The one line that a path, polygon, polyline or rect draws, in the drawing's coordinates. Arcs are refused.
std::vector<Segment> outlineOf(Element shape);

} // namespace bake
