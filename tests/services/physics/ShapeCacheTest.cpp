/*
 * Writes property lists as assets, loads them into the shared shape cache and checks the Box2D
 * fixtures that a body gets from them. One test checks sizes by worked points, the other puts many
 * damaged lists through loading, attaching and a simulation step. A list must be loaded before its
 * shape can be added to a body by name.
 */
#include "services/physics/GB2ShapeCache.h"
#include "support/HeadlessTest.h"
#include "support/Mutations.h"

using ShapeCache = HeadlessTest;

namespace {

// Coordinates are in pixels, 32 to the metre. The second polygon's corners all lie on the line y =
// x, so it encloses no area.
constexpr std::string_view kList = R"(<plist><dict>
<key>metadata</key><dict><key>ptm_ratio</key><real>32</real></dict>
<key>bodies</key><dict><key>stone</key><dict><key>fixtures</key><array>
  <dict><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>
    <array><string>{ 0.0,0.0 }</string><string>{ 64.00, -32.00 }</string><string>{ 0.0,32.0 }</string></array>
    <array><string>{ 0.0,0.0 }</string><string>{ 8.0,8.0 }</string><string>{ 16.0,16.0 }</string></array></array></dict>
  <dict><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict><key>radius</key><real>16</real></dict></dict>
</array></dict></dict></dict></plist>)";

} // namespace

TEST_F(ShapeCache, ScalesItsFixturesAndRefusesAFlatPolygon)
{
    writeAsset("shapes/list.plist", kList);
    expectError("a polygon is flat");
    GB2ShapeCache::sharedShapeCache()->addShapesWithFile("list.plist", "shapes/");

    b2World world({0, 0});
    const b2BodyDef definition;
    b2Body* body = world.CreateBody(&definition);
    // At scale 2 the corner (64, -32) becomes (2, -1) metres and then (4, -2), and the radius 16
    // becomes 0.5 and then 1.
    GB2ShapeCache::sharedShapeCache()->addFixturesToBody(body, "stone", 2);

    // Box2D lists the newest first.
    const b2Fixture* circle = body->GetFixtureList();
    ASSERT_TRUE(circle && circle->GetNext());
    EXPECT_EQ(circle->GetShape()->m_radius, 1.f);
    // At x = 3.5 the triangle reaches from y = -1.75 up to -1.5, so -1.6 is inside. The next point
    // lies beyond the tip at x = 4.
    EXPECT_TRUE(circle->GetNext()->TestPoint({3.5f, -1.6f}));
    EXPECT_FALSE(circle->GetNext()->TestPoint({4.2f, -2.f}));
    // Only two fixtures exist, since the flat polygon adds none and does not stop the others.
    EXPECT_FALSE(circle->GetNext()->GetNext());
}

TEST_F(ShapeCache, DamagedListsGiveBodiesThatFallOrNone)
{
    allowErrors("list.plist");
    b2World world({0, -10});
    int fixtures = 0;
    for (const std::string& list : mutationsOf(kList)) {
        writeAsset("shapes/list.plist", list);
        GB2ShapeCache::sharedShapeCache()->addShapesWithFile("list.plist", "shapes/");
        b2BodyDef definition;
        // Only a dynamic body has its mass used by the step, so a fixture with damaged numbers
        // gets to act on the simulation.
        definition.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&definition);
        GB2ShapeCache::sharedShapeCache()->addFixturesToBody(body, "stone", 1);
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            ++fixtures;
        world.Step(1.f / 60, 8, 3);
    }
    // The two totals show that the mutations reach both outcomes: lists that still give fixtures
    // and lists that are refused.
    EXPECT_GT(fixtures, 100);
    EXPECT_GT(countLogLines("not a property list"), 100);
}
