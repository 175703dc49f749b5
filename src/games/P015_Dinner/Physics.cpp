#include "games/P015_Dinner/P015_Dinner.h"

#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"
#include "services/physics/GB2ShapeCache.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
/// The floor of the trough, centred, with its lower corners cut at 45 degrees.
constexpr float kFloorWidth = 840;
/// Around the touch, in metres: a piece must lie under it.
constexpr float kQueryReach = 0.001f;
constexpr float kJoinFrequency = 5.0f;
constexpr float kJoinDamping = 0.7f;
/// Pieces higher up look a little smaller.
constexpr float kDepth = 768;

} // namespace

bool QueryCallback::ReportFixture(b2Fixture* fixture)
{
    if (fixture->GetBody()->GetType() == b2_dynamicBody && fixture->TestPoint(m_point)) {
        m_fixture = fixture;
        return false;
    }
    return true;
}

void P015_Dinner::initPhysics()
{
    m_world = std::make_unique<b2World>(b2Vec2{0, -10});
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(this);

    b2BodyDef groundDef;
    m_groundBody = m_world->CreateBody(&groundDef);

    const Vec2 origin = director().getVisibleOrigin();
    const Size size = director().getVisibleSize();
    const float cut = (size.width - kFloorWidth) / 2;
    const std::array<Vec2, 6> corners{
        origin + Vec2{0, cut},
        origin + Vec2{cut, 0},
        origin + Vec2{size.width - cut, 0},
        origin + Vec2{size.width, cut},
        origin + Vec2{size.width, size.height},
        origin + Vec2{0, size.height},
    };
    b2BodyDef troughDef;
    b2Body* trough = m_world->CreateBody(&troughDef);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(corners.at(index)), toMetres(corners.at((index + 1) % corners.size())));
        trough->CreateFixture(&edge, 0);
    }

    GB2ShapeCache::sharedShapeCache()->addShapesWithFile(kShapes, kShapesFolder);
    scheduleUpdate();
}

void P015_Dinner::bindingBody(std::string_view foodName, TFood* food)
{
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toMetres(food->getPosition());
    def.userData.pointer = reinterpret_cast<uintptr_t>(food);
    b2Body* body = m_world->CreateBody(&def);
    food->setUserData(body);
    GB2ShapeCache::sharedShapeCache()->addFixturesToBody(body, foodName, 1);
}

void P015_Dinner::update(float seconds)
{
    if (!m_world)
        return;
    m_world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        auto* food = reinterpret_cast<TFood*>(body->GetUserData().pointer);
        if (!food)
            continue;
        const b2Vec2 position = body->GetPosition();
        food->setPosition({position.x * kPtmRatio, position.y * kPtmRatio});
        food->setRotation(-toDegrees(body->GetAngle()));
        food->setOnDish(isOneCollideWithOne(food, m_dish));
        food->setScale((kDepth - position.y * kPtmRatio / 3) / kDepth);
    }
}

Vec2 P015_Dinner::toTable(Vec2 world) const
{
    const Node* table = m_foods.front() ? m_foods.front()->getParent() : nullptr;
    return table ? table->convertToNodeSpace(world) : world;
}

// A piece is taken by a touch anywhere on it, wherever it lies in the trough: one that came to rest on another piece or
// propped on a sloping end, out of the dish's reach, would otherwise be lost to the child.
bool P015_Dinner::onTouchBegan(const Touch& touch)
{
    if (m_mouseJoint || !m_world)
        return false;
    const b2Vec2 point = toMetres(toTable(touch.location));
    b2AABB box;
    box.lowerBound = point - b2Vec2{kQueryReach, kQueryReach};
    box.upperBound = point + b2Vec2{kQueryReach, kQueryReach};
    QueryCallback query(point);
    m_world->QueryAABB(&query, box);
    if (!query.found())
        return false;
    b2Body* body = query.found()->GetBody();
    auto* food = reinterpret_cast<TFood*>(body->GetUserData().pointer);
    if (!food || !food->liesInTheTrough())
        return false;

    b2MouseJointDef def;
    def.bodyA = m_groundBody;
    def.bodyB = body;
    def.collideConnected = false;
    def.target = point;
    def.maxForce = 1000 * body->GetMass();
    b2LinearStiffness(def.stiffness, def.damping, kJoinFrequency, kJoinDamping, def.bodyA, def.bodyB);
    m_mouseJoint = static_cast<b2MouseJoint*>(m_world->CreateJoint(&def));
    body->SetAwake(true);
    food->setZOrder(kHeldZOrder);
    m_dragTouch = touch.id;
    return true;
}

void P015_Dinner::onTouchMoved(const Touch& touch)
{
    if (isTimeOver())
        destroyMouseJoint();
    if (m_mouseJoint && touch.id == m_dragTouch)
        m_mouseJoint->SetTarget(toMetres(toTable(touch.location)));
}

// Only the finger that holds the piece moves it or lets it go: one that stayed down after its own piece was eaten has
// no say over the piece that another finger took since.
void P015_Dinner::onTouchEnded(const Touch& touch)
{
    if (touch.id == m_dragTouch)
        letGo();
}

// A drag whose touch the system takes away ends as if the finger were lifted; otherwise its joint would stay and no
// piece could be taken again.
void P015_Dinner::onTouchCancelled(const Touch& touch)
{
    if (touch.id == m_dragTouch)
        letGo();
}

void P015_Dinner::letGo()
{
    if (!m_mouseJoint)
        return;
    if (auto* food = reinterpret_cast<TFood*>(m_mouseJoint->GetBodyB()->GetUserData().pointer))
        restoreFood(food);
    destroyMouseJoint();
}

void P015_Dinner::restoreFood(ZQSprite* sprite)
{
    sprite->setPosition(sprite->getSavedPosition());
    sprite->setRotation(sprite->getSavedRotate());
    sprite->setZOrder(sprite->getSavedZOrder());
}

void P015_Dinner::destroyMouseJoint()
{
    if (!m_mouseJoint)
        return;
    m_world->DestroyJoint(m_mouseJoint);
    m_mouseJoint = nullptr;
}

void P015_Dinner::destroyBody(b2Body* body)
{
    if (!body)
        return;
    // Box2D destroys the body's joints with it; the drag must not keep a pointer to its own.
    if (m_mouseJoint && (m_mouseJoint->GetBodyA() == body || m_mouseJoint->GetBodyB() == body))
        m_mouseJoint = nullptr;
    m_world->DestroyBody(body);
}
