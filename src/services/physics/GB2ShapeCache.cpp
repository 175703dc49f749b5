/*
 * Turns shape lists into Box2D fixtures in two stages. Loading converts points to metres and keeps
 * the bodies by name, without any Box2D shape yet. Adding fixtures to a body copies each stored
 * one, scales it, gives it a shape and hands it to Box2D. Polygons are tested at both stages,
 * because a small scale can flatten one that was sound when it was read.
 */
#include "services/physics/GB2ShapeCache.h"

#include "engine/memory/Shared.h"
#include "engine/storage/PropertyList.h"
#include "engine/system/Log.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Box2D asserts on a polygon that has no area once it has welded the vertices that lie close together.
bool isSoundPolygon(const std::vector<b2Vec2>& vertices)
{
    constexpr float kFarthest = 1e4f;
    constexpr float kLeastDoubleArea = 1e-4f;
    // A coordinate that is not a number fails this comparison too, so such a polygon is refused.
    const auto isNear = [](b2Vec2 vertex) { return vertex.Length() < kFarthest; };
    if (vertices.size() > b2_maxPolygonVertices || !std::ranges::all_of(vertices, isNear))
        return false;

    std::vector<b2Vec2> apart;
    for (const b2Vec2 vertex : vertices) {
        // Counts vertices closer than Box2D's slop as one, so a polygon whose points all crowd
        // together has no triangle left to find.
        if (std::ranges::none_of(apart, [&](b2Vec2 kept) { return b2Distance(kept, vertex) < b2_linearSlop; }))
            apart.push_back(vertex);
    }
    for (const b2Vec2 second : apart) {
        for (const b2Vec2 third : apart) {
            // The cross product is twice the triangle's signed area. Both orders of each pair are
            // tried, so the winding does not matter: (0, 0), (1, 0), (0, 1) gives 1 and passes,
            // while three points on a line give 0.
            if (b2Cross(second - apart.front(), third - apart.front()) > kLeastDoubleArea)
                return true;
        }
    }
    return false;
}

// Leaves the shape unset; addFixture fills it in on its own copy.
b2FixtureDef readMaterial(const PropertyList& entry)
{
    b2FixtureDef fixture;
    fixture.filter.categoryBits = static_cast<uint16>(entry["filter_categoryBits"].asInt());
    fixture.filter.maskBits = static_cast<uint16>(entry["filter_maskBits"].asInt());
    fixture.filter.groupIndex = static_cast<int16>(entry["filter_groupIndex"].asInt());
    fixture.friction = entry["friction"].asFloat();
    fixture.density = entry["density"].asFloat();
    fixture.restitution = entry["restitution"].asFloat();
    fixture.isSensor = entry["isSensor"].asInt() != 0;
    return fixture;
}

std::vector<b2Vec2> readPolygon(const PropertyList& polygon, float ratio)
{
    std::vector<b2Vec2> vertices;
    for (const PropertyList& text : polygon.items()) {
        // With a ratio of 32, the point (64, -16) becomes (2, -0.5) in metres.
        const Vec2 point = GB2ShapeCache::CGPointFromString(text.asString()) / ratio;
        vertices.emplace_back(point.x, point.y);
    }
    return vertices;
}

BodyDef readBody(const PropertyList& body, float ratio, std::string_view where)
{
    BodyDef read{.anchorPoint = GB2ShapeCache::CGPointFromString(body["anchorpoint"].asString())};
    for (const PropertyList& entry : body["fixtures"].items()) {
        const std::string type = entry["fixture_type"].asString();
        // Empty vertices mark a circle for addFixture. No polygon can be mistaken for one, since
        // isSoundPolygon refuses an empty list.
        if (type == "CIRCLE")
            read.fixtures.push_back({readMaterial(entry), {}, entry["circle"]["radius"].asFloat() / ratio});
        if (type != "POLYGON")
            continue;
        // An entry can hold several polygons; each becomes a fixture of its own with the entry's
        // material.
        for (const PropertyList& polygon : entry["polygons"].items()) {
            if (auto vertices = readPolygon(polygon, ratio); isSoundPolygon(vertices))
                read.fixtures.push_back({readMaterial(entry), std::move(vertices)});
            else
                log::error("{}: a polygon is flat or has more than {} vertices", where, b2_maxPolygonVertices);
        }
    }
    return read;
}

// Takes the stored fixture by value, so scaling leaves the cache as it was for the next body.
void addFixture(b2Body& body, FixtureDef stored, float scale, std::string_view name)
{
    // Both shapes must outlive the branches below, because the fixture points to one of them until
    // CreateFixture has cloned it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    for (b2Vec2& vertex : stored.vertices)
        vertex *= scale;

    if (stored.vertices.empty()) {
        circle.m_radius = stored.radius * scale;
        // A triangle with legs of 0.02 is sound as stored, but at scale 0.1 its corners lie 0.002
        // apart, count as one point and are refused below.
        stored.fixture.shape = &circle;
    } else if (isSoundPolygon(stored.vertices)) {
        polygon.Set(stored.vertices.data(), static_cast<int>(stored.vertices.size()));
        stored.fixture.shape = &polygon;
    } else {
        return log::error("{}: a polygon is flat at scale {}", name, scale);
    }
    body.CreateFixture(&stored.fixture);
}

} // namespace

GB2ShapeCache* GB2ShapeCache::sharedShapeCache()
{
    return &shared<GB2ShapeCache>();
}

void GB2ShapeCache::addShapesWithFile(std::string_view name, std::string_view relativeFile)
{
    const std::string path = ZQUtils::getFilePath(relativeFile) + std::string(name);
    const PropertyList list = PropertyList::load(path);
    if (!list)
        return;
    const float ratio = list["metadata"]["ptm_ratio"].asFloat();
    // Checked before anything is stored, as the ratio divides every length; a refused list leaves
    // the earlier bodies and ratio in place.
    if (!std::isfinite(ratio) || ratio <= 0)
        return log::error("{}: no usable ptm_ratio", path);

    m_ratio = ratio;
    for (const auto& [bodyName, body] : list["bodies"].entries())
        m_bodies[bodyName] = readBody(body, ratio, fmt::format("{}: {}", path, bodyName));
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, std::string_view name, float scale) const
{
    const auto found = m_bodies.find(name);
    if (found == m_bodies.end())
        return;
    // Adds to what the body already has, so a second call with the same name doubles its fixtures.
    for (const FixtureDef& stored : found->second.fixtures)
        addFixture(*body, stored, scale, name);
}

Vec2 GB2ShapeCache::anchorPointForShape(std::string_view name) const
{
    const auto found = m_bodies.find(name);
    return found != m_bodies.end() ? found->second.anchorPoint : Vec2{};
}

Vec2 GB2ShapeCache::CGPointFromString(std::string_view text)
{
    Vec2 point;
    ZQUtils::parsePositionString(text, point.x, point.y);
    return point;
}
