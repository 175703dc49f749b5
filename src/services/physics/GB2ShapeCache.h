#pragma once

#include "engine/math/Geometry.h"

#include <box2d/box2d.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One fixture of a stored body, in metres: a polygon, or without vertices a circle about the body's origin.
struct FixtureDef {
    b2FixtureDef fixture; ///< All but the shape.
    std::vector<b2Vec2> vertices;
    float radius = 0;
};

struct BodyDef {
    std::vector<FixtureDef> fixtures;
    engine::Vec2 anchorPoint;
};

/// The shapes of physics bodies by name, read from shape lists. A polygon that Box2D would not take (flat, or of more
/// than eight vertices) is left out with a logged error.
class GB2ShapeCache {
public:
    static GB2ShapeCache* sharedShapeCache();

    /// Reads the list `name` in the folder of `relativeFile`. A body replaces an earlier one of its name.
    void addShapesWithFile(std::string_view name, std::string_view relativeFile);
    /// An unknown name adds nothing.
    void addFixturesToBody(b2Body* body, std::string_view name, float scale) const;
    /// (0, 0) for an unknown name.
    engine::Vec2 anchorPointForShape(std::string_view name) const;
    /// Points to a metre, in the list read last.
    float getPtmRatio() const { return m_ratio; }

    /// Reads "{ 12.50, -3.25 }".
    static engine::Vec2 CGPointFromString(std::string_view text);

private:
    std::map<std::string, BodyDef, std::less<>> m_bodies;
    float m_ratio = 1;
};
