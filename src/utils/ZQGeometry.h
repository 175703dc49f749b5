#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

/// Where a screen position is measured from, when the screen shows less than the whole design area.
enum class ZQAlignment {
    Design = 0,   ///< The design area's own edge.
    NearEdge = 1, ///< The screen's left or bottom edge.
    FarEdge = 2,  ///< So that the design area's right or top edge falls on the screen's.
};

/// Angles, bounding boxes, and design units against screen pixels. Part of ZQUtils.
class ZQGeometry {
public:
    static float radianToDegree(float radians) { return radians * 57.295776f; }
    static float degreeToRadian(float degrees) { return degrees * 0.017453292f; }
    /// The slope of the line through both points, from -pi/2 to pi/2.
    static float twoPointRadian(engine::Vec2 p1, engine::Vec2 p2);
    /// The direction from `p2` to `p1`, from 0 to 2 pi counter-clockwise; pi for equal points.
    static float twoPointRadianNormal(engine::Vec2 p1, engine::Vec2 p2);
    /// The smaller angle between two directions.
    static float subDegree(float a, float b);

    static void ccpAdd(engine::Vec2& point, engine::Vec2 offset) { point += offset; }
    /// Scales the rectangle about its centre.
    static void zoomRect(engine::Rect& rect, float factor);

    static engine::Rect calculateAABBInWorld(const engine::Node* node);
    static engine::Rect combineAABBInWorld(const engine::Rect& rect, const engine::Node* node);
    /// Takes the nodes up to the first null; the zero rectangle when there are none.
    static engine::Rect combineAABBInWorld(const std::vector<const engine::Node*>& nodes);
    /// Moves the anchor and leaves the node where it is, unless it is turned.
    static void setNodeAnchorPoint(engine::Node* node, engine::Vec2 anchor);
    /// Whether the node and all its ancestors are visible.
    static bool isVisibleInParent(const engine::Node* node);

    static int design2RuntimeX(float x, ZQAlignment alignment);
    static int design2RuntimeY(float y, ZQAlignment alignment);
    static int design2RuntimeW(float width);
    static int design2RuntimeH(float height);
    static float runtime2DesignW(float pixels);
    static float runtime2DesignH(float pixels);

    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
};
