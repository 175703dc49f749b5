/*
 * Describes the physics bodies below an element as a property list. `shapeList` calls `bodyOf` for
 * each element with `data-body`, which makes fixtures from the shapes marked `data-fixture`, or
 * from the ink of the body's picture if there are none. Either way the points go through one
 * matrix, `toBody`, that puts the origin at the body's anchor and turns y up.
 */
#include "layout/Picture.h"
#include "plist/Lists.h"
#include "plist/Polygons.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {
namespace {

/// Box2D's limit.
constexpr size_t kMostCorners = 8;

double inherited(Element element, const char* attribute, double fallback)
{
    // Looked up from the element outwards, so a body or group can set a value for all the fixtures
    // in it.
    return numberOf(nearestWith(element, attribute), attribute, fallback);
}

Value fixtureOf(Element element, const char* type)
{
    return Value::Object{{"density", inherited(element, "data-density", 2)},
                         {"friction", inherited(element, "data-friction", 0.3)},
                         {"restitution", inherited(element, "data-restitution", 0.1)},
                         {"filter_categoryBits", 1},
                         {"filter_maskBits", 0xffff},
                         {"filter_groupIndex", 0},
                         {"isSensor", 0},
                         {"fixture_type", type}};
}

/// The loader drops the characters next to the braces and before the comma.
std::string pointText(Point point)
{
    return fmt::format("{{ {:.3f},{:.3f} }}", point.x, point.y);
}

Value polygonFixture(Element element, const std::vector<Polygon>& polygons)
{
    // `trianglesOf` gives nothing for an outline that crosses itself or has only tiny triangles,
    // and `bodyOf` passes nothing for a picture without ink.
    if (polygons.empty())
        throw ElementError(element, "the fixture has no area, or crosses itself");
    Value fixture = fixtureOf(element, "POLYGON");
    for (const Polygon& polygon : polygons) {
        Value corners;
        for (const Point corner : polygon)
            corners.add(pointText(corner));
        fixture["polygons"].add(corners);
    }
    return fixture;
}

Value drawnFixture(Element shape, const Matrix& toBody)
{
    // One factor for lengths that have no direction, a radius or a stroke width: scaling by 2
    // across and 8 down gives the root of 16, which is 4. The flip of y makes the determinant
    // negative, hence `abs`.
    const double scale = std::sqrt(std::abs((toBody * worldOf(shape)).determinant()));
    if (is(shape, "circle")) {
        Value fixture = fixtureOf(shape, "CIRCLE");
        fixture["circle"]["radius"] = numberOf(shape, "r") * scale;
        return fixture;
    }
    Polygon corners = flattened(outlineOf(shape));
    for (Point& corner : corners)
        corner = toBody * corner;
    return polygonFixture(shape, textOf(shape, "data-fixture") == "wall"
                                     ? wallsAlong(corners, inherited(shape, "stroke-width", 10) * scale)
                                     : trianglesOf(corners));
}

/// Whether a picture's hull keeps all its ink when it has more corners than Box2D takes: `data-hull="around"` on the
/// body or above it.
Reduce reductionOf(Element body)
{
    return textOf(nearestWith(body, "data-hull"), "data-hull") == "around" ? Reduce::Around : Reduce::Within;
}

/// The ends of each row of a picture's ink.
Polygon edgeOf(const Image& image, const Matrix& transform)
{
    Polygon points;
    // The hull of a row's pixels is that of its first and last, so the box around its ink is
    // enough. All four corners are taken because the transform may turn them.
    for (double y = image.box().y; y < image.box().bottom(); ++y)
        if (const Box row = image.on({image.box().x, y, image.box().width, 1}).ink(); !row.empty())
            for (const Point corner : {Point{0, 0}, Point{0, 1}, Point{1, 0}, Point{1, 1}})
                points.push_back(transform * row.at(corner));
    return points;
}

Value bodyOf(const Library& library, Element body)
{
    std::vector<Element> shapes = treeOf(body);
    std::erase_if(shapes, [](Element shape) { return !has(shape, "data-fixture"); });
    std::optional<Picture> picture;
    // Always made when no shape is drawn, which the use of `picture` further down depends on.
    if (shapes.empty() || has(body, "data-file") || markOf(body))
        picture.emplace(library, body);
    const Matrix frame =
        picture ? picture->canvas.anchored() : Matrix::translation(worldOf(body) * pointOf(body, "data-at"));
    // The right-hand matrix applies first: with the origin at (100,50), the point (110,40) becomes
    // (10,-10) and then (10,10).
    const Matrix toBody = Matrix::scaling({1, -1}) * frame.inverse();

    Value fixtures;
    for (const Element shape : shapes)
        fixtures.add(drawnFixture(shape, toBody));
    if (shapes.empty()) {
        const Polygon edge = edgeOf(picture->variants.at("base"), toBody * picture->canvas.frame);
        // The check for an empty edge comes before `hullOf`, which needs a point, and leaves it to
        // `polygonFixture` to report the body.
        fixtures.add(polygonFixture(body, edge.empty()
                                              ? std::vector<Polygon>()
                                              : std::vector<Polygon>{hullOf(edge, kMostCorners, reductionOf(body))}));
    }
    return Value::Object{{"anchorpoint", pointText(picture ? picture->canvas.anchor : kCentre)},
                         {"fixtures", fixtures}};
}

} // namespace

Value shapeList(const Library& library, Element top)
{
    // Starts as an object, so that an element without bodies still gives an empty map.
    Value bodies = Value::Object();
    for (const Element element : treeOf(top))
        if (has(element, "data-body"))
            bodies[textOf(element, "data-body")] = bodyOf(library, element);
    const Value metadata = Value::Object{{"format", 1}, {"ptm_ratio", numberOf(top, "data-ptm", 32)}};
    return Value::Object{{"metadata", metadata}, {"bodies", bodies}};
}

} // namespace bake
